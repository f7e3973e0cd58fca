/*
 * Binds the link editor to the link of an image, colour zone or button. Binding first refreshes
 * the link types and the site's mail flag, then adapts the editor to the kind of component and
 * maps it to the link. The mail check box takes a separate path: it reads and writes the current
 * project through BlogMailHooks and bypasses the component's data.
 */
#include "editor/InspectorHyperlink.h"

#include "core/util/DebugWidget.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygPropertiesManager.h"
#include "project/BlogMailHooks.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebProject.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {

// The two values differ only in bit 0x80, which colour zones add.
constexpr int sheetLinkOptions = 0x6f;
constexpr int colorZoneLinkOptions = 0xef;

} // namespace

InspectorHyperlink::InspectorHyperlink(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    setObjectName(QStringLiteral("inspect_hyperlinkClass"));
    resize(200, 316);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(tr("Hyperlink properties"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    lwLink = new TlvxLinkWidget(this, sheetLinkOptions, nullptr);
    lwLink->setObjectName(QStringLiteral("lwLink"));
    layout->addWidget(lwLink);
    lwLink->setOptions(sheetLinkOptions);
    // The cast gives null when the parent is missing or is not an inspector.
    lwLink->setHostInspector(qobject_cast<WysiwygInspector *>(parent));
    connect(lwLink->hasEmailCheckBox(), &QCheckBox::toggled, this,
            &InspectorHyperlink::onHasEmailChanged);
}

void InspectorHyperlink::setLinkOptions(int options)
{
    lwLink->setOptions(options);
}

void InspectorHyperlink::initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module)
{
    // These two calls come before the checks, so the link types and mail flag are refreshed even
    // when nothing can be bound.
    lwLink->fillLinkTypes();
    showSiteMailFlag();
    auto *component = dynamic_cast<TlvxDataGeneric *>(data);
    if (!component || !module)
        return;
    setCurrentData(data);
    // Kinds are told apart by class name, subclasses included. The names are plain strings, so
    // renaming a module class would make its test fail without a compile error.
    const bool image = module->inherits("TlvxModuleImage");
    const bool colorZone = module->inherits("TlvxModuleColorZone");
    const bool button
        = module->inherits("TlvxModuleButton") || module->inherits("TlvxModuleButtonV4");
    if (!image && !colorZone && !button)
        return;
    if (colorZone)
        setLinkOptions(colorZoneLinkOptions);
    if (button) {
        lwLink->setMarketCardNoteVisible(true);
        lwLink->setDefaultBlogId(component->unid());
    }
    // A component without a link leaves the editor unmapped.
    if (HyperLink *link = component->componentLink())
        propertiesManager()->addXmlMappingWidget(lwLink, link);
}

void InspectorHyperlink::showSiteMailFlag()
{
    const WebProject *project = WebProject::currentProject();
    const auto &hasMail = BlogMailHooks::instance().hasMail;
    // No project, no installed hook and a hook without an answer all end as nullopt, and the box
    // then keeps its present state.
    const std::optional<bool> on = project && hasMail ? hasMail(*project) : std::nullopt;
    if (!on)
        return;
    QCheckBox *box = lwLink->hasEmailCheckBox();
    // Without the blocker, setChecked would emit toggled and onHasEmailChanged would write the
    // value just read back to the project.
    const QSignalBlocker blocker(box);
    box->setChecked(*on);
}

// The flag belongs to the whole site's blog, not to the component the sheet is bound to.
void InspectorHyperlink::onHasEmailChanged(bool on)
{
    WebProject *project = WebProject::currentProject();
    const auto &setHasMail = BlogMailHooks::instance().setHasMail;
    if (!project || !setHasMail)
        return;
    setHasMail(*project, on);
    DebugWidget::log(QStringLiteral("onHasEmailChanged"), QStringLiteral("InspectorHyperlink"));
}
