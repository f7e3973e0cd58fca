#pragma once

#include <QWidget>

// The bold white title of a dock title bar, cut with an ellipsis when it does not fit.
class DockWidgetTitleBarLabel : public QWidget
{
    Q_OBJECT

public:
    explicit DockWidgetTitleBarLabel(QWidget *parent = nullptr, const QString &text = QString());

    QString text() const { return m_text; }
    QSize sizeHint() const override;

public slots:
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    int m_margin = 1;
};
