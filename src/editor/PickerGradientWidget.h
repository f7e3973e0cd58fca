#pragma once

#include "editor/GradiantEditorWidget.h"
#include "editor/PickerColorWidget.h"
#include "project/GradientValue.h"

#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QCheckBox;
class QHBoxLayout;

// Edits a fill that is a plain colour or a two-colour linear gradient: a "Has gradient" check
// box, the two colour buttons and a small square in which the end points are dragged. Inspector
// sheets exchange the value as a dump (setXmlValue, valueXmlChanged).
class PickerGradientWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PickerGradientWidget(QWidget *parent = nullptr);

    // Each argument may be null: a colour-1 button of the caller's, a value to edit in place of
    // the widget's own, and a receiver and slot (a SLOT() text) that alone get changed().
    void attachValue(PickerColorWidget *color1, GradientValue *value, QObject *receiver,
                     const char *slot);

    bool isChecked() const;
    QString text() const;
    void setText(const QString &text);
    void setHasAlphaChoice(bool on);
    void insertWidget(QWidget *widget, int index);
    QSize sizeHint() const override;

    const GradientValue *value() const { return m_value; }
    GradiantEditorWidget *editor() const { return m_editor; }
    PickerColorWidget *color2Button() const { return m_color2; }

public slots:
    // An empty text means the selected components disagree: nothing changes.
    void setXmlValue(const QString &data);
    void setChecked(bool on);
    void onCheckChanged(bool on);
    void color1Changed();
    void onGradientChanged();

signals:
    void changed();
    void valueXmlChanged(const QString &dump);
    void clicked(bool checked);
    void clicked();
    void toggled(bool on);

private:
    void emitValue();

    GradientValue m_ownValue;
    GradientValue *m_value = &m_ownValue;
    QPointer<QCheckBox> m_check;
    QPointer<GradiantEditorWidget> m_editor;
    QPointer<PickerColorWidget> m_color2;
    // The caller's button may go away before the widget.
    QPointer<PickerColorWidget> m_color1;
    QBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_rowLayout = nullptr;
    bool m_alphaChoice = true;
};
