/*
 * Builds a frameless, application-modal box with an animation label to the left of a text label,
 * and swaps the contents of either on request. The default animation is created once, then goes
 * through the same setMovie as one supplied by a caller.
 */
#include "editor/UIWaitDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>

UIWaitDialog::UIWaitDialog(const QString &text, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("UIWaitDialog"));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QString());
    resize(261, 54);

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_movieLabel = new QLabel(this);
    m_movieLabel->setObjectName(QStringLiteral("lMovie"));
    m_movieLabel->setAlignment(Qt::AlignCenter);
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("lText"));
    m_textLabel->setStyleSheet(QStringLiteral("font-size: 11px"));
    layout->addWidget(m_movieLabel);
    layout->addWidget(m_textLabel);

    if (!text.isEmpty())
        m_textLabel->setText(text);
}

void UIWaitDialog::setDefaultMovie()
{
    if (!m_defaultMovie) {
        // The animation lives in the project library's resources, which a static build only
        // registers on request.
        Q_INIT_RESOURCE(project_loader);
        // The dialog is the movie's parent, and QLabel takes no ownership of a movie. So this one
        // survives being replaced through setMovie and can be shown again later.
        m_defaultMovie = new QMovie(QStringLiteral(":/images/loading.gif"), QByteArray(), this);
        m_defaultMovie->start();
    }
    setMovie(m_defaultMovie);
}

void UIWaitDialog::setMovie(QMovie *movie)
{
    m_movieLabel->clear();
    m_movieLabel->setMovie(movie);
}

void UIWaitDialog::setText(const QString &text)
{
    m_textLabel->setText(text);
}
