#pragma once

#include <QListWidgetItem>
#include <QString>

// One thumbnail of a PreviewImagesWidget, known by its resource key.
class PreviewImageItem : public QListWidgetItem
{
public:
    // Appended to the list at once when one is given.
    explicit PreviewImageItem(QListWidget *view = nullptr);

    QString key() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }
    QString imagePath() const { return m_imagePath; }
    void setImagePath(const QString &path) { m_imagePath = path; }

private:
    QString m_key;
    QString m_imagePath;
};
