#pragma once

#include <QFrame>
#include <QList>

class QComboBox;
class WysiwygDataGeneric;
class WysiwygInspectorSheet;

// Rounded corners of a component's background. The sheets' combo box cb_corner lists preset
// radii for all four corners at once, plus one custom item standing for four radii of their
// own; the pop-up shows one combo box per corner and applies each choice at once, as one
// undoable change of the selected components.
class EditCssCornerDialog : public QFrame
{
    Q_OBJECT

public:
    EditCssCornerDialog(QWidget *parent, WysiwygInspectorSheet *sheet, QComboBox *cbCorner);

    static QList<int> cornerPresets();
    static void fillCornerComboBox(QComboBox *combo);
    // One radius for all corners, or four: top-left, top-right, bottom-right, bottom-left.
    static void updateCornerComboBox(QComboBox *combo, const QList<int> &radii);
    static void removeCustomCornerEntry(QComboBox *combo);
    static void applyComboChoice(WysiwygInspectorSheet *sheet, WysiwygDataGeneric *data,
                                 QComboBox *combo, int index);
    static EditCssCornerDialog *popup(WysiwygInspectorSheet *sheet, QComboBox *combo,
                                      QWidget *anchor);
    // Where a pop-up of that size opens under the anchor (global rectangle), kept inside the
    // screen's available area.
    static QPoint placePopupBelow(const QSize &size, const QRect &anchor, const QRect &available);

    QComboBox *cornerCombo(int corner) const { return m_corners.value(corner - 1); }
    QStringList cornerValues() const;
    QPixmap pixmap() const;

public slots:
    void accept();
    void reject();
    void onValueChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void applyValues();
    static void applyRadii(WysiwygInspectorSheet *sheet, const QList<int> &radii);

    WysiwygInspectorSheet *m_sheet;
    QComboBox *m_cbCorner;
    QList<QComboBox *> m_corners;
};
