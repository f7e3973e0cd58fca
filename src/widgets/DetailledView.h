#pragma once

#include <QFrame>
#include <QIcon>
#include <QPointer>

class QLabel;
class QToolButton;

// A "Details" header with an arrow under which a detail widget folds away. Showing or hiding
// the details resizes the window that holds the view, or asks the owner to do it.
class DetailledView : public QFrame
{
    Q_OBJECT

public:
    explicit DetailledView(QWidget *parent = nullptr);
    ~DetailledView() override;

    void setTitle(const QString &title);
    QString title() const;
    void setDetailWidget(QWidget *widget);
    QWidget *detailWidget() const { return m_detailWidget; }
    bool isDetailled() const;
    void setResizeWindow(bool resize) { m_resizeWindow = resize; }

signals:
    void detailledChanged(bool collapsed);
    void updateGeometryRequested();

public slots:
    void setDetailled(bool detailled);

protected slots:
    void setTimeLineValue(int frame);
    void internalUpdateGeometry();
    void updateView(bool detailled);
    void manualUpdateView(bool detailled);
    void updateGeometry();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *m_toggle = nullptr;
    QLabel *m_titleLabel = nullptr;
    QIcon m_collapsedIcon;
    QIcon m_expandedIcon;
    bool m_geometryUpdatePending = false;
    bool m_resizeWindow = true;
    QPointer<QWidget> m_detailWidget;
};
