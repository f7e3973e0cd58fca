#pragma once

#include <QColor>
#include <QFrame>

class PickerColorWidget;
class QLineEdit;
class QRegularExpressionValidator;

// An in-place colour editor for item delegates: a field for the hexadecimal colour code beside
// a colour button. Delegates fill it with setHasAlphaChoice() and setColor() and read color().
class InlineColorPicker : public QFrame
{
    Q_OBJECT

public:
    explicit InlineColorPicker(QWidget *parent = nullptr);

    QColor color() const;
    bool hasAlphaChoice() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void setColor(const QColor &color);
    void setHasAlphaChoice(bool hasAlpha);
    // Takes over the typed code: an unacceptable one clears the colour, a short one is padded
    // with zeros on the right.
    void editingFinished();

private:
    QRegularExpressionValidator *m_validator = nullptr;
    QLineEdit *m_lineEdit = nullptr;
    PickerColorWidget *m_button = nullptr;
};
