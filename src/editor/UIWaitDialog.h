#pragma once

#include <QDialog>

class QLabel;
class QMovie;

// A small frameless box that shows an animation beside a short text while the program is busy.
// It has no buttons: its owner shows and closes it.
class UIWaitDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UIWaitDialog(const QString &text = QString(), QWidget *parent = nullptr);

public slots:
    // Shows the program's own loading animation, created and started on first use.
    void setDefaultMovie();
    // Shows the movie; the caller keeps it.
    void setMovie(QMovie *movie);
    void setText(const QString &text);

private:
    QLabel *m_movieLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QMovie *m_defaultMovie = nullptr;
};
