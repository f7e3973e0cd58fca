#pragma once

#include <QList>
#include <QWidget>

class QHBoxLayout;
class StylizedButton;

// A row (or column) of skinned tool buttons laid edge to edge: the first button gets the rounded
// start, the last one the rounded end, and the ones in between separators.
class StylizedGroupButton : public QWidget
{
    Q_OBJECT

public:
    explicit StylizedGroupButton(QWidget *parent = nullptr, int orientation = Qt::Horizontal);
    ~StylizedGroupButton() override;

    // 1 (Qt::Horizontal) or 2 (Qt::Vertical); other values are ignored.
    void setOrientation(int orientation);
    int orientation() const;
    void setTrailingStretch(bool on);
    bool hasTrailingStretch() const { return m_trailingStretch; }

    void addButton(StylizedButton *button);
    QList<StylizedButton *> buttons() const { return m_buttons; }
    void updateButtons();

    QSize minimumSizeHint() const override;

public slots:
    void removeButton(QObject *object);

private:
    QList<StylizedButton *> m_buttons;
    QHBoxLayout *m_layout = nullptr;
    bool m_trailingStretch = false;
};
