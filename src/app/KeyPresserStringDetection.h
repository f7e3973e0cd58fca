#pragma once

#include <QObject>
#include <QString>

class QKeyEvent;

// Watches a stream of key presses for one word typed in sequence, case ignored, and signals
// each time the whole word has been typed. Keys that type no character leave the sequence as
// it is; any other wrong character starts it again.
class KeyPresserStringDetection : public QObject
{
    Q_OBJECT

public:
    explicit KeyPresserStringDetection(QObject *parent = nullptr);

    void setWord(const QString &word);
    QString word() const { return m_word; }
    void processKeyPress(const QKeyEvent *event);

signals:
    void keyDetected();

private:
    QString m_word;
    int m_position = 0;
};
