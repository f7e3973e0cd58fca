#pragma once

#include <QObject>
#include <QString>

class QUrl;

// Hands the web addresses that the program opens without a browser of its own choosing to the
// desktop's opener program, and tells when that program could not open one. The toolkit's own
// hand-over only knows that the opener started: on a desktop without a usable browser the
// address would be lost without a word.
class SystemUrlOpener : public QObject
{
    Q_OBJECT

public:
    // program: the opener, a name looked up on the search path or an absolute path.
    explicit SystemUrlOpener(const QString &program = QStringLiteral("xdg-open"),
                             QObject *parent = nullptr);
    ~SystemUrlOpener() override;

    // Takes over the opening of "http" and "https" addresses for the whole program.
    void install();

signals:
    // The opener could not be started, or ended in failure.
    void failed(const QString &address);

public slots:
    void openUrl(const QUrl &url);

private:
    QString m_program;
    bool m_installed = false;
};
