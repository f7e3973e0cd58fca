#pragma once

#include "widgets/StylizedButtonV2.h"

#include <QMargins>
#include <QString>

// The large picture button of the welcome dialog: a themed button with a bold title and a lighter
// description painted over it in white, as one block centred vertically in the area the text
// margins leave free and left-aligned at the left margin.
class UsersChoiceButton : public StylizedButtonV2
{
    Q_OBJECT

public:
    explicit UsersChoiceButton(QWidget *parent = nullptr);
    ~UsersChoiceButton() override;

    void setTextMargins(const QMargins &margins);
    QMargins textMargins() const { return m_textMargins; }
    void setTitle(const QString &title);
    QString title() const { return m_title; }
    void setDescription(const QString &description);
    QString description() const { return m_description; }

    // Where the title and the description are painted at the button's present size.
    void textRectangles(QRect *titleRect, QRect *descriptionRect) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QFont titleFont();
    static QFont descriptionFont();

    QMargins m_textMargins;
    QString m_title;
    QString m_description;
};
