#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QAction;
class QDialogButtonBox;
class QNetworkReply;
class QPlainTextEdit;
class QVBoxLayout;

// The process-wide window in which diagnostic lines collect. Any thread may log through the
// static entry points; the view itself lives on the GUI thread.
class DebugWidget : public QWidget
{
    Q_OBJECT

public:
    // A fixed underlying type: a mode read from elsewhere may hold any value and is then ignored.
    enum AppendMode : int { PlainText = 0, Html = 1 };
    Q_ENUM(AppendMode)

    explicit DebugWidget(QWidget *parent = nullptr);
    ~DebugWidget() override;

    // Returns the view, creating it with the given parent when none exists. Off the GUI thread a
    // missing view cannot be built: its creation is handed to the GUI thread and null returned.
    static DebugWidget *instance(QWidget *parent = nullptr);

    static void log(const QString &message, const QString &context, AppendMode mode = PlainText);
    static void showView();
    static void closeView();
    static void clearView();
    static void logNetworkReply(QNetworkReply *reply, const QString &context,
                                const QByteArray &body = QByteArray());

    static void messageHandler(QtMsgType type, const QMessageLogContext &context,
                               const QString &message);
    static void setMessageHandlerEnabled(bool enabled);
    static bool isMessageHandlerEnabled();

    // Kind 0: "yyyy/MM/dd hh:mm:ss", kind 1: the form used in file names, else empty.
    static QString timestamp(int kind);
    static QString lineBreak(AppendMode mode);

    QAction *toggleAction() const { return m_toggleAction; }
    void retranslateToggleAction();

    // Writes the whole log as an HTML document to the path and reports the outcome in the view.
    bool saveLogTo(const QString &fileName);

public slots:
    void clear();
    void saveLog();
    void appendLog(const QString &message, const QString &context, DebugWidget::AppendMode mode);
    void appendLog(const QString &message, const QString &context);

protected slots:
    void toggleAction_toggled(bool checked);
    void on_dbbButtons_clicked(QAbstractButton *button);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static QString logLine(const QString &message, const QString &context, AppendMode mode);
    static void runOnGuiThread(const std::function<void()> &action);

    QVBoxLayout *verticalLayout = nullptr;
    QPlainTextEdit *pteLog = nullptr;
    QDialogButtonBox *dbbButtons = nullptr;
    QAction *m_toggleAction = nullptr;
};
