#pragma once

#include "widgets/StylizedButtonV2.h"

#include <QFrame>
#include <QList>

class QAbstractButton;
class QAction;
class QBoxLayout;
class QButtonGroup;

// Themed buttons laid edge to edge in a row or a column, shaped as one segmented control, with
// the clicked, pressed and released signals of their button group by id and by button.
class StylizedButtonGroup : public QFrame
{
    Q_OBJECT

public:
    explicit StylizedButtonGroup(QWidget *parent = nullptr, int orientation = Qt::Horizontal);
    ~StylizedButtonGroup() override;

    // 1 (Qt::Horizontal) or 2 (Qt::Vertical); other values are ignored.
    void setOrientation(int orientation);
    int orientation() const;
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const;
    // The theme of buttons inserted from now on; buttons already in the group keep theirs.
    void setTheme(const QString &path);
    QString theme() const { return m_theme; }

    void insertButton(int index, StylizedButtonV2 *button);
    void addButton(StylizedButtonV2 *button);
    void addButtons(const QList<StylizedButtonV2 *> &buttons);
    void removeButton(StylizedButtonV2 *button);
    // Takes the button out of the group and the frame: it ends without a parent.
    void takeButton(StylizedButtonV2 *button);
    void takeButtonForAction(QAction *action);

    int count() const { return m_buttons.size(); }
    QList<StylizedButtonV2 *> buttons() const { return m_buttons; }
    StylizedButtonV2 *buttonAt(int index) const;
    StylizedButtonV2 *button(int id) const;
    StylizedButtonV2 *checkedButton() const;
    int checkedId() const;
    int id(QAbstractButton *button) const;
    void setId(QAbstractButton *button, int id);
    void setExclusive(bool on);
    bool exclusive() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void buttonClicked(StylizedButtonV2 *button);
    void buttonClicked(int id);
    void buttonPressed(StylizedButtonV2 *button);
    void buttonPressed(int id);
    void buttonReleased(StylizedButtonV2 *button);
    void buttonReleased(int id);

public slots:
    void clear();

protected slots:
    void buttonDeleted(QObject *object);
    void group_buttonClicked(QAbstractButton *button);
    void group_buttonPressed(QAbstractButton *button);
    void group_buttonReleased(QAbstractButton *button);

private:
    void updateButtons();

    QBoxLayout *m_layout = nullptr;
    QButtonGroup *m_group = nullptr;
    QList<StylizedButtonV2 *> m_buttons;
    QString m_theme;
};
