#pragma once

#include <QDialog>
#include <QPixmap>

#include <memory>

class QMovie;

namespace Ui {
class UIUpdate;
}

// The update notice: a busy animation while the check runs, then the picture and message the
// update check chooses, the product's change log in an expandable details area and a link to
// the downloads page. Download (accept) is the user's request to fetch the new version; the
// dialog deletes itself when closed.
class UIUpdate : public QDialog
{
    Q_OBJECT

public:
    explicit UIUpdate(QWidget *parent = nullptr);
    ~UIUpdate() override;

    // loading: the busy animation; otherwise the picture, or nothing for a null picture.
    void setImage(bool loading, const QPixmap &picture = QPixmap());
    void setMessage(const QString &text);
    QString message() const;
    void setDownloadEnabled(bool enabled);
    bool isDownloadEnabled() const;
    // The change log from the installed copy when allowed and present, else from the network.
    void loadChanges(bool useLocalCopy);
    QString changesFilePath() const { return m_changesFilePath; }
    // The change log as shown, without markup.
    QString changesText() const;

public slots:
    void downloadChangesFinished(bool succeeded, const QByteArray &data);

private:
    std::unique_ptr<Ui::UIUpdate> m_ui;
    QMovie *m_loadingMovie = nullptr;
    QString m_changesFilePath;
};
