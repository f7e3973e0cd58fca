/*
 * Wraps one of two font boxes, chosen by a type from the application settings, behind a single
 * interface. setType() replaces the inner box while carrying the font over, and the other methods
 * forward to whichever box exists. A type that matches neither kind leaves no inner box, which
 * they all allow for.
 */
#include "themes/FontComboBox.h"

#include "project/ApplicationSettings.h"
#include "themes/InternalFontComboBox.h"

#include <QFontComboBox>
#include <QLineEdit>

FontComboBox::FontComboBox(QWidget *parent)
    : FontFamilyChooser(parent)
{
    setType(Type(ApplicationSettings::instance()->fontComboBoxDisplay()));
}

QFont FontComboBox::currentFont() const
{
    if (m_type == WebFontBox) {
        if (const auto *box = qobject_cast<InternalFontComboBox *>(m_innerComboBox.data()))
            return box->currentFont();
    } else if (m_type == SystemFontBox) {
        if (const auto *box = qobject_cast<QFontComboBox *>(m_innerComboBox.data()))
            return box->currentFont();
    }
    return QFont();
}

void FontComboBox::setType(FontComboBox::Type type)
{
    // Must be read before the box is deleted and m_type changes, because currentFont() depends on
    // both.
    const QFont shown = currentFont();
    delete m_innerComboBox.data();
    m_type = type;
    if (type == WebFontBox) {
        auto *box = new InternalFontComboBox(this);
        // Must come before lineEdit() is used, which is null for a box that is not editable.
        box->setEditable(true);
        // A confirmed name that no item has changes nothing: the field shows the current item.
        connect(box->lineEdit(), &QLineEdit::returnPressed, box, [box] {
            // The match ignores case, so "arial" finds "Arial" and the typed text stays.
            if (box->findText(box->lineEdit()->text(), Qt::MatchFixedString) < 0)
                box->lineEdit()->setText(box->itemText(box->currentIndex()));
        });
        m_innerComboBox = box;
    } else if (type == SystemFontBox) {
        m_innerComboBox = new QFontComboBox(this);
    }
    // Done before the signals are connected, so carrying the font over does not emit
    // currentFontChanged from this widget.
    setCurrentFont(shown);
    if (auto *box = qobject_cast<InternalFontComboBox *>(m_innerComboBox.data()))
        connect(box, &InternalFontComboBox::currentFontChanged, this,
                &FontComboBox::currentFontChanged);
    else if (auto *box = qobject_cast<QFontComboBox *>(m_innerComboBox.data()))
        connect(box, &QFontComboBox::currentFontChanged, this, &FontComboBox::currentFontChanged);
    if (m_innerComboBox) {
        m_innerComboBox->setGeometry(rect());
        // A child created after its parent is visible stays hidden until shown.
        m_innerComboBox->show();
    }
    updateGeometry();
}

void FontComboBox::setCurrentFont(const QFont &font)
{
    if (!m_innerComboBox)
        return;
    // Blocking this widget also silences the inner box, so code connected directly to that box
    // hears nothing either. Its earlier state is restored afterwards, so a box that was already
    // blocked stays blocked.
    const bool blockInner = signalsBlocked();
    const bool innerWasBlocked = m_innerComboBox->signalsBlocked();
    if (blockInner)
        m_innerComboBox->blockSignals(true);
    if (auto *box = qobject_cast<InternalFontComboBox *>(m_innerComboBox.data()))
        box->setCurrentFont(font);
    else if (auto *box = qobject_cast<QFontComboBox *>(m_innerComboBox.data()))
        box->setCurrentFont(font);
    if (blockInner)
        m_innerComboBox->blockSignals(innerWasBlocked);
}

QSize FontComboBox::sizeHint() const
{
    // The width is fixed at 100 and the height follows the inner box. With no box, -1 makes the
    // size invalid, which means no recommendation.
    return QSize(100, m_innerComboBox ? m_innerComboBox->sizeHint().height() : -1);
}

QSize FontComboBox::minimumSizeHint() const
{
    return sizeHint();
}

void FontComboBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_innerComboBox)
        m_innerComboBox->setGeometry(0, 0, width(), height());
}
