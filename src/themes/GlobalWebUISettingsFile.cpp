/*
 * Holds a site's palette, interface colours and blog settings and turns them into the JavaScript
 * settings object and lightbox set-up. During generation, publish() checks the stamp, takes the
 * project's lightbox and e-shop options and passes them through shopSettingsText() and
 * scriptText() into one UTF-8 file. The text is joined from fragments, so the commas and brackets
 * of each helper must fit its neighbours. A new stamp is what gets the file written again: the
 * palette setters renew it themselves, while code that changes values through the non-const
 * colorSet() or blogSettings() has to call setModified() itself.
 */
#include "themes/GlobalWebUISettingsFile.h"

#include "core/util/DecimalText.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/HtmlUtil.h"
#include "project/FancyBoxSettings.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/WebProject.h"
#include "project/shop/MarketOptions.h"
#include "widgets/ThemePalette.h"

#include <QCryptographicHash>

#include <cmath>

GlobalWebUISettingsFile::GlobalWebUISettingsFile()
{
    // The same constant names the file in SiteFileRegistry, so the two names cannot drift apart.
    setFileName(publishedName);
}

GlobalWebUISettingsFile *GlobalWebUISettingsFile::of(const WebProject *project)
{
    // The cast also gives null when the registered container is of another type, so callers have
    // one null check for both cases.
    return project ? dynamic_cast<GlobalWebUISettingsFile *>(project->siteGlobalSettings())
                   : nullptr;
}

void GlobalWebUISettingsFile::useSitePalette(const WebProject *project)
{
    // Without a settings file the current palette stays whatever it was before.
    if (const GlobalWebUISettingsFile *settings = of(project))
        ThemePalette::setCurrent(settings->colorHarmony().palette());
}

void GlobalWebUISettingsFile::takeSitePalette(WebProject *project)
{
    // The order matters: the site's own palette must be current before it is read back below.
    // Otherwise the site would be given the palette that was current before the call, possibly
    // that of another site.
    useSitePalette(project);
    if (GlobalWebUISettingsFile *settings = of(project))
        settings->setPalette(ThemePalette::current());
}

void GlobalWebUISettingsFile::setColorHarmony(const ColorHarmony &harmony)
{
    // The comparison has to come before the assignment. Only the palette counts for the stamp, but
    // the harmony is stored in either case, so a change of its other parts alone is kept without
    // causing a new script.
    if (harmony.palette() != m_harmony.palette())
        setModified();
    m_harmony = harmony;
}

void GlobalWebUISettingsFile::setPalette(const ThemePalette &palette)
{
    if (palette != m_harmony.palette())
        setModified();
    m_harmony.setPalette(palette);
}

void GlobalWebUISettingsFile::xmlSerialize(XmlMappingContext *ctx)
{
    // The base class maps its own members first. The names below identify the values in the
    // project file, so renaming one would cut it off from what existing projects have stored.
    SynchronizedContainer::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("palette"), m_harmony);
    xmlMap(ctx, QStringLiteral("global_ui_settings"), m_colorSet);
    xmlMap(ctx, QStringLiteral("blog_settings"), m_blogSettings);
}

QString GlobalWebUISettingsFile::settingsObjectText(const QString &shopMembers) const
{
    using HtmlUtil::jsonColor;
    // Colours go out through resolved(), so the script receives the colour in effect for a role
    // rather than the raw stored entry.
    const auto color = [this](WebUIColorSet::Role role) {
        return m_colorSet.resolved(role);
    };
    // The e-shop members are put directly before "theme" with no separator. They must therefore be
    // empty or end with a comma, as the result of shopSettingsText() does.
    return QStringLiteral("var CONST_VQ_GLOBAL_SETTINGS={") + shopMembers
           + QStringLiteral("\"theme\":{\"buttons\":{")
           + jsonColor(QStringLiteral("bg"), color(WebUIColorSet::ButtonBackground))
           + QLatin1Char(',')
           + jsonColor(QStringLiteral("border"), color(WebUIColorSet::ButtonBorder))
           + QLatin1Char(',') + jsonColor(QStringLiteral("text"), color(WebUIColorSet::ButtonText))
           + QLatin1Char(',')
           + jsonColor(QStringLiteral("bg_over"), color(WebUIColorSet::ButtonBackgroundOver))
           + QLatin1Char(',')
           + jsonColor(QStringLiteral("border_over"), color(WebUIColorSet::ButtonBorderOver))
           + QLatin1Char(',')
           + jsonColor(QStringLiteral("text_over"), color(WebUIColorSet::ButtonTextOver))
           + QStringLiteral("}},")
           + jsonColor(QStringLiteral("overlayColor"), color(WebUIColorSet::OverlayPopup))
           + QStringLiteral(",\"blogs_settings\":{")
           + HtmlUtil::jsonBool(QStringLiteral("has_email"), m_blogSettings.hasMail())
           + QStringLiteral("}}\n");
}

QString GlobalWebUISettingsFile::lightboxText(const FancyBoxSettings &lightbox) const
{
    // The stored texts come from the project file, which travels with shared backups: escaped,
    // they stay inside their strings whatever they hold.
    const QString stored = lightbox.transitionIn();
    // "elastic_1" is a stored variant and not a transition name for the script: it is written as
    // "elastic" plus the two easing lines below. Any other stored value is passed on under its own
    // name, without easing.
    const bool backEasing = stored == QLatin1String("elastic_1");
    const QString transition
        = HtmlUtil::escapeJavaScript(backEasing ? QStringLiteral("elastic") : stored);
    const QColor overlay = m_colorSet.resolved(WebUIColorSet::OverlayPopup);
    // The script takes opacity and colour as separate options. The alpha goes into overlayOpacity,
    // and the colour is made opaque so that the transparency is not applied twice. An alpha of
    // 128, for example, gives 128 / 255.0, written as 0.501961, and 255 gives 1.
    QColor opaqueOverlay = overlay;
    opaqueOverlay.setAlpha(255);
    QString text = QStringLiteral("vqJSQuery(document).ready(function() {\n"
                                  "var _boxes = vqJSQuery(\".fancybox\");\n"
                                  "if (_boxes.length>0)\n"
                                  "_boxes.fancybox({\n")
                   + QStringLiteral("\"transitionIn\":\"") + transition + QStringLiteral("\",\n")
                   + QStringLiteral("\"transitionOut\":\"") + transition + QStringLiteral("\",\n");
    if (backEasing)
        text += QStringLiteral("\"easingIn\":\"easeOutBack\",\n\"easingOut\":\"easeInBack\",\n");
    // The opacity from the 8-bit alpha that the project file keeps, so that a colour read back
    // from it writes the same figure as a new one.
    text += QStringLiteral("\"titlePosition\":\"")
            + HtmlUtil::escapeJavaScript(lightbox.titlePosition()) + QStringLiteral("\",\n")
            + QStringLiteral("\"cyclic\":") + QString::number(lightbox.cyclicMode() ? 1 : 0)
            + QStringLiteral(",\n\"overlayShow\":true,\n\"overlayOpacity\":")
            + QString::number(overlay.alpha() / 255.0, 'g', 6)
            + QStringLiteral(",\n\"overlayColor\":\"") + HtmlUtil::cssColor(opaqueOverlay)
            + QStringLiteral("\"})\n})\n");
    return text;
}

QString GlobalWebUISettingsFile::scriptText(const FancyBoxSettings &lightbox,
                                            const QString &shopMembers) const
{
    // The settings object comes first and ends with a line break, which separates it from the
    // lightbox code.
    return settingsObjectText(shopMembers) + lightboxText(lightbox);
}

void GlobalWebUISettingsFile::publish(GlobalHTMLGenerationContext *ctx,
                                      GenerationServices *generation)
{
    // Content that is not valid is neither listed nor written.
    if (!generation || !isContentValid())
        return;
    // The context may be null; the project then comes from the generation services, and it can
    // still be null, which the defaults below allow for.
    WebProject *project = ctx ? ctx->project() : generation->project();
    const QString name = fileName();
    // Listing comes before the stamp check, so an unchanged script that is not rewritten still
    // counts among the files of the site.
    generation->addGeneratedFile(name);
    if (generation->markResourceGenerated(synchroModification()))
        return;
    generation->notifyGeneratedResource(name, false);
    const FancyBoxSettings lightbox
        = project ? project->generalSettings().fancyboxSettings() : FancyBoxSettings();
    // The pass's own copy of the e-shop options: the dialog may change the shared record
    // meanwhile.
    const MarketOptions shop = project ? *MarketOptions::options(project) : MarketOptions();
    // Both option sets are local copies by now, so the text is built from one consistent state.
    const QString text = scriptText(lightbox, shopSettingsText(shop, ctx));
    if (!FileSystemUtil::writeFile(generation->outputPath(name), text.toUtf8()))
        generation->reportFailure(name);
}

// ---------------------------------------------------------------------------------------------
// The e-shop members

namespace {

// The stored text of a number as the script reads it; false for anything else.
bool numberText(const QString &text, QString *number)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    *number = DecimalText::fromDouble(value);
    return true;
}

QString quotedCodes(const QStringList &codes)
{
    // Gives the inside of a JavaScript array without its brackets, for example 'FR','DE';
    // countryRatesEntry() adds the brackets.
    QStringList quoted;
    for (const QString &code : codes)
        quoted.append(QLatin1Char('\'') + HtmlUtil::escapeJavaScript(code) + QLatin1Char('\''));
    return quoted.join(QLatin1Char(','));
}

} // namespace

QString GlobalWebUISettingsFile::shopSettingsText(MarketOptions shop,
                                                  const GlobalHTMLGenerationContext *ctx)
{
    using namespace HtmlUtil;
    const QString comma = QStringLiteral(",");
    // The tax entries are joined with ";" because filterCountryRates() takes and returns one text
    // of that form.
    const QString taxes = shop.tva.join(QLatin1Char(';'));
    QStringList countries = shop.preferred_countries;
    const QStringList favourites = shop.priority_countries;
    // A shop that names no countries at all sells to all of them. When only favourites are set,
    // the country list stays empty and the favourites alone decide which rates are kept.
    if (countries.isEmpty() && favourites.isEmpty())
        countries = MarketOptions::allCountryCodes();
    // The union of both lists is the filter for tax and shipping entries, so a favourite keeps its
    // rates even if it is missing from the preferred countries.
    QSet<QString> countrySet(countries.cbegin(), countries.cend());
    for (const QString &code : favourites)
        countrySet.insert(code);
    const QString filteredTaxes = filterCountryRates(taxes, countrySet);
    const QString extraName = QStringLiteral("list_extra_shipping_by_country_code");
    QString extraShipping;
    // The per-country extras for mode 1 also serve when neither price nor weight intervals exist,
    // whatever the mode is. The weight extras are used only in mode 2 with at least one of the two
    // interval lists filled. In the remaining cases the text stays empty.
    if ((shop.shipping_price.isEmpty() && shop.shipping_weight.isEmpty())
        || shop.shipping_mode == 1)
        extraShipping = countryShippingList(extraName, shop.shipping_extra_countries, countrySet);
    else if (shop.shipping_mode == 2)
        extraShipping
            = countryShippingList(extraName, shop.shipping_extra_weight_countries, countrySet);
    const QString currency = shop.currencyCode();
    QStringList payments = shop.list_type_payment;
    // PayPal is withdrawn when it does not support the shop's currency, even though the stored
    // options list it.
    if (!MarketOptions::paypalCurrencies().contains(currency))
        payments.removeAll(QStringLiteral("paypal"));
    // There are three labels in a fixed order, one for each custom script, so a label's position
    // tells which script it belongs to. "custom_name" is a marker that is replaced by the label
    // the user entered.
    QStringList labels;
    for (const TypePayment *script :
         {&shop.custom_script_0, &shop.custom_script_1, &shop.custom_script_2})
        labels.append(script->type_label == QLatin1String("custom_name") ? script->custom_label
                                                                         : script->type_label);
    // The intervals stay empty without progressive shipping or in a mode other than 1 and 2; the
    // member is then still written, as an empty list.
    QStringList intervals;
    if (shop.use_progressive_shipping) {
        if (shop.shipping_mode == 1)
            intervals = shop.shipping_price;
        else if (shop.shipping_mode == 2)
            intervals = shop.shipping_weight;
    }

    QString text;
    text += jsonString(QStringLiteral("currency_code"), currency) + comma;
    text += jsonString(QStringLiteral("currency_decimal_symbol"), shop.currency_decimal_symbol)
            + comma;
    text += jsonString(QStringLiteral("currency_mnemonic"), shop.currencyFormat()) + comma;
    text += jsonNumber(QStringLiteral("currency_decimals"),
                       MarketOptions::currencyDecimals(currency))
            + comma;
    text += jsonStringArray(QStringLiteral("list_type_payment"), payments) + comma;
    text += jsonStringArray(QStringLiteral("custom_script_labels"), labels) + comma;
    text += jsonStringArray(QStringLiteral("list_country"), countries) + comma;
    text += jsonStringArray(QStringLiteral("list_favorite_country"), favourites) + comma;
    text += jsonNumber(QStringLiteral("shipping_type"), shop.shipping_mode) + comma;
    // Promotional codes switch the native cart off: with both options set, false is written.
    text += jsonBool(QStringLiteral("use_native_paypal_cart"),
                     !shop.use_promo_codes && shop.use_native_paypal_cart)
            + comma;
    // Without promotional codes the member is the bare value false and not an empty list.
    text += QStringLiteral("list_promo_codes:")
            + (shop.use_promo_codes ? promoCodeList(shop.list_promotional_codes)
                                    : QStringLiteral("false"))
            + comma;
    text += pairList(QStringLiteral("shipping_intervals"), intervals, QStringLiteral("v"),
                     QStringLiteral("p"), QStringLiteral("number"))
            + comma;
    text += jsonNumber(QStringLiteral("tva_type"), shop.global_tva_type) + comma;
    // filteredTaxes ends with ";" or is empty, so the split always yields an empty last entry.
    // pairList() skips it because it has no "=".
    text += pairList(QStringLiteral("list_tva_by_country_code"),
                     filteredTaxes.split(QLatin1Char(';')), QStringLiteral("c"),
                     QStringLiteral("p"), QStringLiteral("array"))
            + comma;
    // With extra shipping switched off, the member is left out altogether. The text from
    // countryShippingList() already carries the member's name, so only the empty case has to add
    // it.
    if (shop.use_extra_shipping)
        text += (extraShipping.isEmpty() ? extraName + QStringLiteral(":[]") : extraShipping)
                + comma;
    text += QStringLiteral("link_sale_condition:") + shop.link_sale_condition.toJson(ctx) + comma;
    text += jsonNumber(QStringLiteral("weight_type"), shop.weight_type) + comma;
    text += jsonString(QStringLiteral("email_paypal_account"), shop.email_paypal_account) + comma;
    text += jsonString(QStringLiteral("seller_address"), shop.seller_address) + comma;
    text += jsonString(QStringLiteral("bank_account_informations"), shop.bank_account_informations)
            + comma;
    text += jsonString(QStringLiteral("default_selected_country"), shop.default_selected_country)
            + comma;
    text += jsonStringArray(QStringLiteral("list_form_fields"), shop.list_form_fields) + comma;
    text += jsonStringArray(QStringLiteral("list_mandatory_form_fields"),
                            shop.list_mandatory_form_fields)
            + comma;
    text += jsonString(QStringLiteral("prefix_order_number"), shop.prefix_order_number) + comma;
    text += jsonBool(QStringLiteral("send_copy_email_to_buyer"), shop.send_copy_email_to_buyer)
            + comma;
    text += jsonBool(QStringLiteral("order_can_be_pick_up_in_store"),
                     shop.order_can_be_pick_up_in_store)
            + comma;
    // The text ends with a comma, which settingsObjectText() relies on.
    return text;
}

QString GlobalWebUISettingsFile::pairList(const QString &name, const QStringList &entries,
                                          const QString &firstKey, const QString &secondKey,
                                          const QString &valueType)
{
    // valueType decides how the left side is written: "string" quotes it, "array" splits it at "|"
    // into a list of strings, and any other value, such as "number" or "double", requires a
    // number. With the keys v and p, "10=5" becomes {v:10,p:5}.
    QStringList written;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        QString second;
        // The right side has to be a number for every value type. "10", "1=2=3" and "10=abc" are
        // all dropped here, while the other entries of the list are kept.
        if (parts.size() != 2 || !numberText(parts.at(1), &second))
            continue;
        QString first;
        if (valueType == QLatin1String("string")) {
            first = QLatin1Char('\'') + HtmlUtil::escapeJavaScript(parts.at(0)) + QLatin1Char('\'');
        } else if (valueType == QLatin1String("array")) {
            written.append(
                QLatin1Char('{')
                + HtmlUtil::jsonStringArray(firstKey, parts.at(0).split(QLatin1Char('|')))
                + QLatin1Char(',') + secondKey + QLatin1Char(':') + second + QLatin1Char('}'));
            // The array form has already been appended, so the common append below must be passed
            // over.
            continue;
        } else if (!numberText(parts.at(0), &first)) {
            continue;
        }
        written.append(QLatin1Char('{') + firstKey + QLatin1Char(':') + first + QLatin1Char(',')
                       + secondKey + QLatin1Char(':') + second + QLatin1Char('}'));
    }
    return name + QStringLiteral(":[") + written.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString GlobalWebUISettingsFile::promoCodeList(const QStringList &entries)
{
    QStringList written;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='), Qt::SkipEmptyParts);
        // The code is put in upper case before hashing, so "summer=10" gives the digest of
        // "SUMMER" and the value "10". An entry without "=" gets an empty value, since value(1)
        // returns an empty string when there is no second part.
        const QString code = parts.value(0).toUpper();
        // The shop scripts compare the digest of the UTF-8 text the buyer types, so the code
        // itself is never published.
        const QByteArray digest
            = QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Md5).toHex();
        written.append(QStringLiteral("{c:\"") + QString::fromLatin1(digest)
                       + QStringLiteral("\", v:\"") + HtmlUtil::escapeJavaScript(parts.value(1))
                       + QStringLiteral("\"}"));
    }
    return QLatin1Char('[') + written.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString GlobalWebUISettingsFile::countryShippingList(const QString &name,
                                                     const QStringList &entries,
                                                     const QSet<QString> &countries)
{
    QStringList written;
    for (const QString &entry : entries) {
        // Only the first "=" separates codes from intervals, because the intervals contain "="
        // themselves. "FR|DE=0=5:10=8" splits into the codes "FR|DE" and the intervals "0=5:10=8".
        const qsizetype separator = entry.indexOf(QLatin1Char('='));
        const QString codesText = separator < 0 ? entry.trimmed() : entry.left(separator).trimmed();
        const QString intervals = separator < 0 ? entry : entry.mid(separator + 1);
        QStringList codes = codesText.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        // Codes outside the shop's countries are removed one by one, and the entry is dropped only
        // when none is left. If just FR is sold to, the entry above becomes
        // {c:['FR'],p:[{v:0,p:5},{v:10,p:8}]}.
        codes.removeIf([&](const QString &code) { return !countries.contains(code); });
        if (codes.isEmpty())
            continue;
        written.append(countryRatesEntry(
            QStringLiteral("c"), quotedCodes(codes),
            pairList(QStringLiteral("p"), intervals.split(QLatin1Char(':'), Qt::SkipEmptyParts),
                     QStringLiteral("v"), QStringLiteral("p"), QStringLiteral("double"))));
    }
    // An empty result, without even the name, tells shopSettingsText() that no entry applied.
    if (written.isEmpty())
        return QString();
    return name + QStringLiteral(":[") + written.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString GlobalWebUISettingsFile::countryRatesEntry(const QString &a, const QString &b,
                                                   const QString &c)
{
    // The three-argument arg() replaces all the places in one pass, so a "%1" inside a code or
    // list would not be taken for a place to fill.
    return QStringLiteral("{%1:[%2],%3}").arg(a, b, c);
}

QString GlobalWebUISettingsFile::filterCountryRates(const QString &text,
                                                    const QSet<QString> &countries)
{
    QString filtered;
    for (const QString &entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char('='), Qt::SkipEmptyParts);
        // Empty parts are skipped in the split, so an entry lacking its codes or its rate has one
        // part and is dropped.
        if (parts.size() != 2)
            continue;
        QStringList codes = parts.at(0).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        codes.removeIf([&](const QString &code) { return !countries.contains(code); });
        // For a shop selling only to FR, "FR|DE=20;US=5" becomes "FR=20;". The rate is copied as
        // text here; pairList() checks later that it is a number.
        if (!codes.isEmpty())
            filtered
                += codes.join(QLatin1Char('|')) + QLatin1Char('=') + parts.at(1) + QLatin1Char(';');
    }
    return filtered;
}
