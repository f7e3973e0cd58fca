#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPixmap>
#include <QStyle>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QPushButton;

// The program's own modal message box: an icon, a bold text, a smaller informative text, an
// optional detail text and a row of standard buttons. Row 3 of the grid (the dialog's layout())
// is left free for a control that a caller adds; the result is the standard button clicked last.
class StylizedMessageBox : public QDialog
{
    Q_OBJECT

public:
    StylizedMessageBox(QWidget *parent, const QPixmap &pixmap, const QString &text,
                       const QString &informativeText, const QString &detailedText);

    static int information(QWidget *parent, const QString &title, const QString &text,
                           const QString &informativeText, const QString &detailedText,
                           QDialogButtonBox::StandardButtons buttons,
                           QDialogButtonBox::StandardButton defaultButton);
    static int question(QWidget *parent, const QString &title, const QString &text,
                        const QString &informativeText, const QString &detailedText,
                        QDialogButtonBox::StandardButtons buttons,
                        QDialogButtonBox::StandardButton defaultButton);

    void setIconPixmap(const QPixmap &pixmap);
    void setText(const QString &text);
    QString text() const;
    void setInformativeText(const QString &text);
    QString informativeText() const;
    void setDetailedText(const QString &text);
    QString detailedText() const;
    QDialogButtonBox *buttonBox() const;
    void setStandardButtons(QDialogButtonBox::StandardButtons buttons);
    void setDefaultButton(QDialogButtonBox::StandardButton button);
    void setDefaultButton(QPushButton *button);

    // The push button and the standard button clicked last; null and NoButton until a click.
    QPushButton *clickedButton() const { return m_clickedButton; }
    QDialogButtonBox::StandardButton clickedStandardButton() const
    {
        return m_clickedStandardButton;
    }

    QSize sizeHint() const override;

signals:
    void helpRequested();
    void clicked(QAbstractButton *button);

public slots:
    int exec() override;

protected slots:
    void internal_clicked(QAbstractButton *button);

private:
    static int run(QStyle::StandardPixmap iconKind, QWidget *parent, const QString &title,
                   const QString &text, const QString &informativeText, const QString &detailedText,
                   QDialogButtonBox::StandardButtons buttons,
                   QDialogButtonBox::StandardButton defaultButton);

    QGridLayout *m_grid = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QLabel *m_informativeLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QPushButton *m_clickedButton = nullptr;
    QDialogButtonBox::StandardButton m_clickedStandardButton = QDialogButtonBox::NoButton;
};
