#include "app/KeyPresserStringDetection.h"

#include <QKeyEvent>

KeyPresserStringDetection::KeyPresserStringDetection(QObject *parent)
    : QObject(parent)
{}

void KeyPresserStringDetection::setWord(const QString &word)
{
    m_word = word;
    m_position = 0;
}

void KeyPresserStringDetection::processKeyPress(const QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.size() != 1 || m_word.isEmpty())
        return;
    // A mismatch is not compared again with the first character: the word starts over with
    // the next key.
    if (QString::compare(typed, m_word.mid(m_position, 1), Qt::CaseInsensitive) != 0) {
        m_position = 0;
        return;
    }
    if (++m_position < m_word.size())
        return;
    m_position = 0;
    emit keyDetected();
}
