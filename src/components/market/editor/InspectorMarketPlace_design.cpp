/*
 * Binds the controls of the design sheet to a catalogue's design and refreshes what depends on it
 * after a change. initMapProperties hands the properties manager pointers to the design's fields,
 * and the manager's propertiesChanged signal leads to onPropertiesChanged. From there the change
 * goes through the general sheet when that sheet is bound to the one catalogue being edited, and
 * otherwise straight to each bound catalogue. The zone list just switches pages of the sheet and
 * is not bound to the catalogue.
 */
#include "components/market/editor/InspectorMarketPlace_design.h"

#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/editor/InspectorMarketPlace_general.h"
#include "components/market/editor/TlvxModuleMarketPlace.h"
#include "editor/FontFamilyChooser.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygPropertiesManager.h"
#include "project/TextStyle.h"

#include "ui_inspect_marketplace_designClass.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <iterator>

namespace {

QString pixelText(int n)
{
    return QString::number(n) + QStringLiteral(" px");
}

} // namespace

InspectorMarketPlace_design::InspectorMarketPlace_design(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui::inspect_marketplace_designClass>())
{
    ui->setupUi(this);
    // The family chooser of the themes area, when one is registered.
    m_fontChooser = FontFamilyChooser::create(ui->font_desc_holder);
    // create() may return nothing, so the chooser is tested here and again before it is bound.
    if (m_fontChooser) {
        m_fontChooser->setObjectName(QStringLiteral("cb_font_desc"));
        ui->font_desc_layout->addWidget(m_fontChooser);
    }

    // The number beside each entry is its place in the pages array of onZoneLayoutChanged, not its
    // row in this list. "Title Layout zone" stands in the second row but carries 4, the place of
    // page_title.
    QComboBox *zones = ui->cb_stacked_layout;
    zones->addItem(tr("Global Layout zone"), 0);
    zones->addItem(tr("Title Layout zone"), 4);
    zones->addItem(tr("Description Layout zone"), 1);
    zones->addItem(tr("Price Layout zone"), 2);
    zones->addItem(tr("Image Layout zone"), 3);
    // The number of pixels kept with each entry is what img_max_resolution holds; its starting
    // value of 600 matches the third one.
    for (int pixels : {320, 500, 600, 800, 1024})
        ui->cb_images_maximum_resolution->addItem(QStringLiteral("%1x%2").arg(pixels).arg(pixels),
                                                  pixels);
    connect(zones, &QComboBox::activated, this, &InspectorMarketPlace_design::onZoneLayoutChanged);
    // The three margin lists offer 0 to 19 pixels, each entry carrying its own number as the value
    // to store.
    for (int i = 0; i < 20; ++i) {
        for (QComboBox *margins : {ui->bt_prod_global_outer_margin, ui->cb_prod_desc_outer_margin,
                                   ui->cb_prod_image_margin})
            margins->addItem(pixelText(i), i);
    }
    // 0 switches the title off in the product box. Heights from 1 to 9 have no entry, so the list
    // passes from "No title" to 10 pixels.
    ui->cb_prod_title_height->addItem(tr("No title"), 0);
    for (int i = 10; i <= 44; ++i)
        ui->cb_prod_title_height->addItem(pixelText(i), i);
    // The numbers are stored in layout_product_type and passed on to computeZones, so they must
    // keep their meaning for saved catalogues; the order of the entries may change freely.
    QComboBox *layouts = ui->cb_layout_index;
    layouts->addItem(tr("Image + Description"), 0);
    layouts->addItem(tr("Only description"), 1);
    layouts->addItem(tr("Only Image"), 2);
    layouts->addItem(tr("Image + title + price"), 3);

    connect(ui->cb_crop_thumbnail, &QCheckBox::toggled, this,
            &InspectorMarketPlace_design::onChangeCroppingThumbnail);
    connect(layouts, &QComboBox::activated, this, &InspectorMarketPlace_design::onChangeLayout);
    connect(propertiesManager(), &WysiwygPropertiesManager::propertiesChanged, this,
            &InspectorMarketPlace_design::onPropertiesChanged);
    zones->setCurrentIndex(0);
    ui->stacked_layout->setCurrentWidget(ui->page_global);
}

InspectorMarketPlace_design::~InspectorMarketPlace_design() = default;

QString InspectorMarketPlace_design::iconName() const
{
    return QStringLiteral("market_design.png");
}

void InspectorMarketPlace_design::resetBindings()
{
    WysiwygInspectorSheet::resetBindings();
    // With the pointer cleared, onZoneLayoutChanged does nothing until a catalogue is bound again,
    // and no pointer to a catalogue that may go away is kept.
    marketData = nullptr;
    currentLangCode.clear();
}

// Runs for each new binding. Everything that must hold without a catalogue comes before the
// boundMarket test; past it, the fields of that catalogue's design are bound to the controls.
void InspectorMarketPlace_design::initMapProperties(WysiwygDataGeneric *data,
                                                    WysiwygModuleGeneric *module)
{
    for (QComboBox *sizes :
         {ui->cb_size_font_subtitle, ui->cb_size_font_desc, ui->cb_size_font_title,
          ui->cb_size_font_price, ui->cb_size_font_card_link}) {
        // Emptied first, since the lists still hold the entries of the previous binding.
        sizes->clear();
        TextStyle::fillSizeComboBox(sizes, -1, -1);
    }
    // Cleared before the test, so that an early return does not leave the previous catalogue in
    // place.
    marketData = nullptr;
    TlvxDataMarketPlace *market = TlvxModuleMarketPlace::boundMarket(data, module);
    if (!market)
        return;
    marketData = market;
    // The cast is unchecked and relies on boundMarket having accepted this module.
    currentLangCode = static_cast<const TlvxModuleMarketPlace *>(module)->getCurrentLangCode();

    // A stored number that no entry carries shows no entry, whatever the list showed before.
    const QList<QComboBox *> lists = findChildren<QComboBox *>();
    // For example, a stored margin of 25 has no entry among 0 to 19; without this step the list
    // would go on showing the previous catalogue's margin. The zone list is left out because it
    // holds the user's current view. Signals are blocked so that emptying a list is not taken for
    // a change of the design.
    for (QComboBox *list : lists) {
        if (list != ui->cb_stacked_layout) {
            const QSignalBlocker blocker(list);
            list->setCurrentIndex(-1);
        }
    }
    // The manager receives addresses of fields inside the catalogue, so the catalogue has to
    // outlive the binding.
    MarketDesign &design = market->design();
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addSpinBox(ui->cb_product_width, &design.prod_width);
    manager->addSpinBox(ui->cb_product_height, &design.prod_height);
    if (m_fontChooser)
        manager->addFontComboBox(m_fontChooser, &design.desc_font_family);
    manager->addComboBox(ui->bt_prod_global_outer_margin, &design.prod_global_outer_margin);
    manager->addThemeColorWidget(ui->bt_prod_global_col_bg, &design.prod_global_bg_gradient);
    manager->addThemeColorWidget(ui->bt_prod_global_col_border, &design.prod_global_col_border);
    manager->addComboBox(ui->cb_layout_index, &design.layout_product_type);
    manager->addCheckBox(ui->cb_display_detailed_desc, &design.display_detailed_description);
    manager->addCheckBox(ui->cb_prod_has_add_to_cart_link, &design.prod_has_addtocrt_button);
    manager->addComboBox(ui->cb_size_font_subtitle, &design.prod_desc_csize_subtitle);
    manager->addComboBox(ui->cb_size_font_desc, &design.prod_desc_size_text);
    manager->addThemeColorWidget(ui->bt_col_desc_1, &design.prod_desc_col_text_1);
    // The description's text colour is offered without a choice of transparency, as are the
    // colours of the sub-title, the price and the title text below.
    ui->bt_col_desc_1->setHasAlphaChoice(false);
    manager->addThemeColorWidget(ui->bt_col_subtitle, &design.prod_desc_col_subtitle);
    ui->bt_col_subtitle->setHasAlphaChoice(false);
    manager->addComboBox(ui->cb_prod_desc_outer_margin, &design.prod_desc_margin);
    manager->addComboBox(ui->cb_size_font_price, &design.prod_price_size_text);
    manager->addThemeColorWidget(ui->bt_col_price, &design.prod_price_col_text_1);
    ui->bt_col_price->setHasAlphaChoice(false);
    manager->addThemeColorWidget(ui->bt_prod_price_col_bg, &design.prod_price_col_bg);
    manager->addCheckBox(ui->cb_crop_thumbnail, &design.crop_thumb);
    manager->addCheckBox(ui->cb_prod_has_shadow, &design.prod_has_shadow);
    manager->addComboBox(ui->cb_prod_image_margin, &design.prod_img_margin);
    manager->addThemeColorWidget(ui->bt_prod_title_col_bg, &design.prod_title_col_bg);
    manager->addThemeColorWidget(ui->bt_prod_title_col_text, &design.prod_title_col_text);
    ui->bt_prod_title_col_text->setHasAlphaChoice(false);
    manager->addComboBox(ui->cb_size_font_title, &design.prod_title_size_text);
    manager->addComboBox(ui->cb_prod_title_height, &design.prod_title_height);
    manager->addComboBox(ui->cb_size_font_card_link, &design.size_link_goto_card);
    manager->addThemeColorWidget(ui->bt_col_card_link, &design.col_link_goto_card);
    manager->addCheckBox(ui->cb_display_card_link, &design.display_link_card);
    // This value belongs to the catalogue itself, not to its design.
    manager->addComboBox(ui->cb_images_maximum_resolution, &market->img_max_resolution);
}

void InspectorMarketPlace_design::onZoneLayoutChanged(int index)
{
    if (!marketData)
        return;
    QWidget *const pages[] = {ui->page_global, ui->page_description, ui->page_price,
                              ui->page_image,  ui->page_title,       ui->page_add_to_cart};
    // A row without a number reads as 0 and so leads to the global page. The test below keeps a
    // number beyond the array from being used as an index.
    const int zone = ui->cb_stacked_layout->itemData(index).toInt();
    if (zone >= 0 && zone < int(std::size(pages)))
        ui->stacked_layout->setCurrentWidget(pages[zone]);
}

// Reached after any change the manager reports. Picture sizes depend on the design, so the image
// transformations and the definition file have to be renewed along with it.
void InspectorMarketPlace_design::onPropertiesChanged()
{
    if (m_reframing)
        return;
    // The work below can itself make the manager report a change, which would lead back here
    // without end. The flag stops that second entry and returns to its earlier value on each way
    // out.
    const QScopedValueRollback<bool> guard(m_reframing, true);
    const QList<WysiwygModuleGeneric *> modules = propertiesManager()->boundModules();
    WysiwygInspector *owner = inspector();
    // Stays null when the sheet has no inspector or the inspector has no such sheet; the
    // catalogues are then updated directly.
    auto *general = owner ? qobject_cast<InspectorMarketPlace_general *>(
                        owner->sheet(QStringLiteral("InspectorMarketPlace_general")))
                          : nullptr;
    // The general sheet's rows are the catalogue's working copy only while it is bound to the
    // one catalogue edited here; else its rows belong to another catalogue, or to none.
    if (general && modules.size() == 1
        && general->isBoundTo(modules.constFirst()->getDataSnapshot())) {
        // Saving through the general sheet keeps its rows and the catalogue in agreement. Updating
        // the catalogue directly here would leave the rows out of it.
        general->saveMarketItems(true);
        return;
    }
    bool reframed = false;
    // Several components may be selected at once. Those that boundMarket does not recognise as
    // catalogues are skipped, and each of the others is updated with its own design.
    for (WysiwygModuleGeneric *module : modules) {
        TlvxDataMarketPlace *market
            = TlvxModuleMarketPlace::boundMarket(module->getDataSnapshot(), module);
        if (!market)
            continue;
        market->marketItems().updateImageTransformations(*market);
        market->updateDefinitionReference();
        reframed = true;
    }
    // One notice for the whole selection, sent after the last catalogue is up to date, and none
    // when no catalogue was touched.
    if (reframed)
        propertiesManager()->notifyPropertyChanged(true);
}

void InspectorMarketPlace_design::onChangeCroppingThumbnail(bool)
{}

void InspectorMarketPlace_design::onChangeLayout(int)
{}
