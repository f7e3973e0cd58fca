/*
 * Wraps a line field in a plain widget of the same size, so that forms depend on this class alone.
 * Calls go straight down to the field, and the field's text signals are connected to signals of
 * the same name here. The menu is held in two places: the field opens it, while this class listens
 * to its triggered signal.
 */
#include "widgets/SearchEdit.h"

#include "widgets/SearchEdit_win.h"

#include <QBoxLayout>
#include <QMenu>

SearchEdit::SearchEdit(QWidget *parent, const QString &promptText)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_lineEdit = new SearchEdit_win(this, promptText);
    layout->addWidget(m_lineEdit, 0);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);

    connect(m_lineEdit, &QLineEdit::textChanged, this, &SearchEdit::textChanged);
    connect(m_lineEdit, &QLineEdit::textEdited, this, &SearchEdit::textEdited);
    connect(m_lineEdit, &QLineEdit::returnPressed, this, &SearchEdit::returnPressed);
}

SearchEdit::SearchEdit(QWidget *parent)
    : SearchEdit(parent, QString())
{}

QString SearchEdit::text() const
{
    return m_lineEdit->text();
}

void SearchEdit::clear()
{
    m_lineEdit->clear();
}

void SearchEdit::setText(const QString &text)
{
    m_lineEdit->setText(text);
}

void SearchEdit::setPromptText(const QString &text)
{
    m_lineEdit->setPromptText(text);
}

void SearchEdit::setMenu(QMenu *menu)
{
    // Without this disconnect a replaced menu would go on emitting triggered here, and setting the
    // same menu twice would report one choice twice. A menu deleted elsewhere has already reset
    // m_menu to null.
    if (m_menu)
        disconnect(m_menu, &QMenu::triggered, this, &SearchEdit::triggered);
    m_menu = menu;
    if (menu)
        connect(menu, &QMenu::triggered, this, &SearchEdit::triggered);
    m_lineEdit->setMenu(menu);
}

void SearchEdit::setBackgroundColor(const QColor &color)
{
    QPalette palette = m_lineEdit->palette();
    palette.setBrush(backgroundRole(), QBrush(color));
    m_lineEdit->setPalette(palette);
}
