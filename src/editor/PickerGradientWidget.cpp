#include "editor/PickerGradientWidget.h"

#include "editor/GradiantEditorWidget.h"
#include "editor/PickerColorWidget.h"
#include "widgets/StylizedMessageBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

PickerColorWidget *newGradientColorButton(QWidget *parent)
{
    auto *button = new PickerColorWidget(parent);
    button->enableDynamicColorManagement(true);
    button->setFixedSize(30, 30);
    return button;
}

} // namespace

PickerGradientWidget::PickerGradientWidget(QWidget *parent)
    : QWidget(parent)
    , m_check(new QCheckBox(this))
    , m_editor(new GradiantEditorWidget(this))
    , m_color2(newGradientColorButton(this))
    , m_color1(newGradientColorButton(this))
{
    const Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    m_rowLayout = new QHBoxLayout;
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->addWidget(m_color1, 0, align);
    m_rowLayout->addWidget(m_editor, 0, align);
    m_rowLayout->addWidget(m_color2, 0, align);
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(3, 3, 3, 3);
    m_mainLayout->addWidget(m_check, 0);
    m_mainLayout->addLayout(m_rowLayout, 255);

    connect(m_editor, &GradiantEditorWidget::changed, this,
            &PickerGradientWidget::onGradientChanged);
    connect(m_check, &QCheckBox::clicked, this, [this](bool checked) {
        emit clicked(checked);
        emit clicked();
    });
    connect(m_check, &QCheckBox::toggled, this, &PickerGradientWidget::toggled);
    connect(this, &PickerGradientWidget::toggled, this, &PickerGradientWidget::onCheckChanged);
}

void PickerGradientWidget::attachValue(PickerColorWidget *color1, GradientValue *value,
                                       QObject *receiver, const char *slot)
{
    if (color1)
        m_color1 = color1;
    m_check->setText(tr("Has gradient"));
    if (value)
        m_value = value;
    const int side = std::min(int(std::min(width(), height()) * 0.65), 50);
    m_editor->setFixedSize(side, side);
    m_editor->setGradient(m_value);
    if (m_color1) {
        m_color1->attachValue(&m_value->col1(), this, SLOT(color1Changed()));
        m_color1->setHasAlphaChoice(true);
    }
    m_color2->attachValue(&m_value->col2(), this, SLOT(color1Changed()));
    m_color2->setHasAlphaChoice(true);
    m_check->setChecked(m_value->hasGradient());
    onCheckChanged(m_value->hasGradient());
    if (receiver && slot) {
        disconnect(this, SIGNAL(changed()), nullptr, nullptr);
        connect(this, SIGNAL(changed()), receiver, slot);
    }
    setHasAlphaChoice(m_alphaChoice);
}

void PickerGradientWidget::setXmlValue(const QString &data)
{
    if (data.isEmpty())
        return;
    // Read into a copy: a broken text changes nothing, a partly readable one only what it holds.
    GradientValue read = *m_value;
    if (read.fromXmlString(data, QStringLiteral("dump")))
        *m_value = read;
    if (m_color1)
        m_color1->setColor(m_value->col1(), false);
    else
        StylizedMessageBox::information(
            nullptr, QString(),
            QStringLiteral("Gradiant picker have to be connected color1 widget"), QString(),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    m_color2->setColor(m_value->col2(), false);
    m_editor->setGradient(m_value);
    m_check->setChecked(m_value->hasGradient());
    onCheckChanged(m_value->hasGradient());
}

bool PickerGradientWidget::isChecked() const
{
    return m_check && m_check->isChecked();
}

QString PickerGradientWidget::text() const
{
    return m_check ? m_check->text() : QString();
}

void PickerGradientWidget::setText(const QString &text)
{
    if (m_check)
        m_check->setText(text);
}

void PickerGradientWidget::setChecked(bool on)
{
    if (m_check)
        m_check->setChecked(on);
}

void PickerGradientWidget::setHasAlphaChoice(bool on)
{
    m_alphaChoice = on;
    if (m_color1)
        m_color1->setHasAlphaChoice(on);
    m_color2->setHasAlphaChoice(on);
}

void PickerGradientWidget::insertWidget(QWidget *widget, int index)
{
    m_rowLayout->insertWidget(index, widget, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

QSize PickerGradientWidget::sizeHint() const
{
    return size();
}

void PickerGradientWidget::onCheckChanged(bool on)
{
    m_editor->setVisible(on);
    m_color2->setVisible(on);
    m_value->setHasGradient(on);
    m_mainLayout->update();
    onGradientChanged();
}

void PickerGradientWidget::onGradientChanged()
{
    if (!m_value)
        return;
    m_editor->storePoints(m_value);
    emitValue();
}

void PickerGradientWidget::color1Changed()
{
    if (!m_value)
        return;
    m_editor->colorsChanged(m_value);
    emitValue();
}

void PickerGradientWidget::emitValue()
{
    emit changed();
    emit valueXmlChanged(m_value->toXmlString(QStringLiteral("dump"), true));
}
