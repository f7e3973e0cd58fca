#pragma once

#include <QByteArray>
#include <QString>

// One upload or removal in the publisher's work list.
class PublicationTask
{
public:
    enum Kind { None = 0, Upload = 1, Removal = 2 };

    void setKind(int kind) { m_kind = kind; }
    int kind() const { return m_kind; }
    bool isUpload() const { return m_kind == Upload; }
    bool isRemoval() const { return m_kind == Removal; }

    int number = 0;
    QString localPath;
    QString remotePath;
    QString text;
    QString elementName;
    QString elementId;
    int first = 0;
    int second = 0;
    bool done = false;
    // Uploaded in place of the local file when not empty.
    QByteArray content;

private:
    int m_kind = None;
};
