/*
 * Places the font choosers of a mail form's design sheet and fills its size combos, working on the
 * widget pointers that setUpDesignWidgets stores for the shared bindings.
 */
#include "components/forms/editor/FormTextDesignSheet.h"

#include "editor/FontFamilyChooser.h"

#include <QComboBox>
#include <QGridLayout>

FormTextDesignSheet::FormTextDesignSheet(QWidget *parent, int largestTextSize)
    : WysiwygInspectorSheet(parent)
    , m_largestTextSize(largestTextSize)
{}

// Must run before fillSizeCombos and bindDesign, since until then the stored widget pointers are
// null.
void FormTextDesignSheet::setUpDesignWidgets(const DesignWidgets &widgets)
{
    m_widgets = widgets;
    m_labelFont
        = addFontChooser(widgets.labelGroup, widgets.labelGrid, QStringLiteral("comboFont_1"));
    m_buttonFont
        = addFontChooser(widgets.buttonGroup, widgets.buttonGrid, QStringLiteral("comboFont"));
}

FontFamilyChooser *FormTextDesignSheet::addFontChooser(QWidget *group, QGridLayout *grid,
                                                       const QString &name)
{
    FontFamilyChooser *chooser = FontFamilyChooser::create(group);
    // Without a chooser the grid stays as it is and null is returned, which bindDesign tests
    // before binding a font.
    if (chooser) {
        chooser->setObjectName(name);
        grid->addWidget(chooser, 0, 0, 1, 5);
    }
    return chooser;
}

void FormTextDesignSheet::fillSizeCombos()
{
    // A stored size that is not offered is shown without a current item, not as the first.
    for (QComboBox *sizes : {m_widgets.buttonSize, m_widgets.labelSize}) {
        TextStyle::fillSizeComboBox(sizes, -1, m_largestTextSize);
        // Comes after the filling, because adding entries to an empty combo selects the first one.
        sizes->setCurrentIndex(-1);
    }
}
