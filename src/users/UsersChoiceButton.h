#pragma once

#include "widgets/StylizedButtonV2.h"

#include <QIcon>
#include <QMargins>
#include <QString>

// The large picture button of the welcome dialog: a themed button with a bold title and a lighter
// description painted over it in white, as one block centred vertically in the area the text
// margins leave free and left-aligned at the left margin. The tile's picture is painted in the
// light square the themes draw at the button's left.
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
    // Kept apart from the button's own icon, which the themed button would stretch over it all.
    void setTileIcon(const QIcon &icon);
    QIcon tileIcon() const { return m_tileIcon; }

    // Where the tile's picture is painted at the button's present size.
    QRect tileIconRect() const;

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
    QIcon m_tileIcon;
};
