#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

// Paints the rows of the profiles list: the folder picture with the profile's size written on it
// (one cached picture per size text), the name and the creation and modification dates, and a
// separator line under each row in the highlight colour of the view's palette.
class ProjectsModelDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 57;

    explicit ProjectsModelDelegate(QObject *parent = nullptr);

    // The cached folder picture with size text written on it; the plain folder picture for an
    // empty text.
    static QPixmap sizeBadge(const QPixmap &folder, const QString &sizeText);
    // "%1-ProjectsModelDelegatePixmap".
    static QString badgeKey(const QString &sizeText);
    // The dates line of a profile folder with its last modification (null: "-").
    static QString datesText(const QString &folder, const QDateTime &lastModified);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPointer<QWidget> m_parentWidget;
};
