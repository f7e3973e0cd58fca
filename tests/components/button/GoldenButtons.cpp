/*
 * Builds sample buttons from one constant table, so that their names, looks and places are fixed
 * in a single spot. names() lists the rows, make() turns the row of a given name into a new
 * button, and filePath() gives the file that belongs to a name and a form.
 */
#include "GoldenButtons.h"

#include "components/button/TlvxLanguageDataButton.h"

namespace GoldenButtons {

namespace {

struct Definition
{
    const char *name;
    int style;
    QRect geometry;
    const char *normal;
    const char *over;
    int corner;
    const char *label;
    const char *tooltip;
};

// Rectangles are x, y, width, height: "aqua" ends at 10 + 130 = 140 and "uniform" starts at 160,
// which leaves 20 between them. A new row shows up in names() and make() without further code.
const Definition definitions[] = {
    {"aqua", ButtonGraphicProperties::AquaStyle, QRect(10, 10, 130, 30), "#5c5c5c", "#3d3d3d", 30,
     "Aqua button", ""},
    {"uniform", ButtonGraphicProperties::UniformStyle, QRect(160, 10, 130, 30), "#2e7d32",
     "#1b5e20", 100, "Uniform", ""},
    {"gradient", ButtonGraphicProperties::GradientStyle, QRect(310, 10, 150, 40), "#1565c0",
     "#0d47a1", 20, "Read  more", "The news, every day"},
};

} // namespace

QStringList names()
{
    QStringList result;
    for (const Definition &definition : definitions)
        result << QLatin1String(definition.name);
    return result;
}

std::unique_ptr<TlvxDataButton> make(const QString &name)
{
    for (const Definition &definition : definitions) {
        // The comparison is exact, case included: "Aqua" finds nothing.
        if (name != QLatin1String(definition.name))
            continue;
        auto button = std::make_unique<TlvxDataButton>();
        button->geometry().setPos(definition.geometry.topLeft());
        button->setSize(definition.geometry.size());
        ButtonGraphicProperties &props = button->graphicProps();
        props.setButtonStyle(definition.style);
        props.setCorner(definition.corner);
        props.textStyle().setFamily(QStringLiteral("DejaVu Sans"));
        const bool aqua = definition.style == ButtonGraphicProperties::AquaStyle;
        props.stateNormal().background().color().setColor(QColor(definition.normal));
        props.stateOver().background().color().setColor(QColor(definition.over));
        // The active state shares the over colour, so "aqua" gets #3d3d3d for both.
        props.stateActive().background().color().setColor(QColor(definition.over));
        // Runs once all three backgrounds have their colours; the flag is true for the aqua style
        // alone.
        for (ButtonStateProperties *state :
             {&props.stateNormal(), &props.stateOver(), &props.stateActive()})
            state->deriveColors(aqua);
        // Only the uniform button gets a margin and an alignment here; the others keep what a new
        // button has.
        if (definition.style == ButtonGraphicProperties::UniformStyle) {
            props.setTextMargin(10);
            props.textStyle().setAlignment(1);
        }
        TlvxLanguageDataButton *item = button->languageData(QStringLiteral("en"));
        item->setLabel(QLatin1String(definition.label));
        item->setTooltip(QLatin1String(definition.tooltip));
        return button;
    }
    return nullptr;
}

// "aqua" and "site" give a path ending in golden/aqua_site.html; neither the name nor the file's
// existence is checked.
QString filePath(const QString &name, const QString &form)
{
    return QStringLiteral(VELLORIA_FIXTURES_DIR "/components/buttons/golden/%1_%2.html")
        .arg(name, form);
}

} // namespace GoldenButtons
