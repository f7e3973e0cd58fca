/*
 * Writes a catalogue's script file as one JSON object for one language. The outer method owns the
 * braces and the last member, and the catalogue method streams everything between them, down to
 * the closing bracket of the product list.
 */
#include "components/market/MarketDefinitionFile.h"

#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"

#include <QTextStream>

namespace {

// The version of the file's format: a project holding another one writes the file again.
constexpr int definitionFormatVersion = 18;

} // namespace

MarketDefinitionFile::MarketDefinitionFile()
{
    setVersion(definitionFormatVersion);
    setDefinitionFileName(fileName);
}

void MarketDefinitionFile::writeContent(HTMLElementTemplateContext *ctx, QIODevice *file,
                                        TlvxDataGeneric *owner)
{
    // An owner of another type, or no device, leaves the file without any output.
    const auto *data = dynamic_cast<const TlvxDataMarketPlace *>(owner);
    if (!data || !file)
        return;
    QTextStream stream(file);
    stream.setEncoding(QStringConverter::Utf8);
    stream << '{';
    writeCatalogue(ctx, *data, stream);
    stream << ',' << HtmlUtil::jsonNumber(QStringLiteral("crop_thumb"), data->design().cropThumb())
           << '}';
}

void MarketDefinitionFile::writeCatalogue(HTMLElementTemplateContext *ctx,
                                          const TlvxDataMarketPlace &data,
                                          QTextStream &stream) const
{
    const QList<MarketItemLanguageData> texts = data.itemTexts(ctx ? ctx->language() : QString());
    QString folderName = folder();
    // One trailing slash is dropped: shop/ is written as shop.
    if (folderName.endsWith(QLatin1Char('/')))
        folderName.chop(1);
    // Page files give the folder and the id: both are escaped like every other text.
    stream << HtmlUtil::jsonString(QStringLiteral("critical_id_modif"), data.criticalIdModif())
           << ",\n"
           << HtmlUtil::jsonString(QStringLiteral("folder"), folderName) << ",\n"
           << "\"products\":[\n";
    const QList<MarketItem> &items = data.marketItems().items.items;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // The comma goes before each product but the first, so none trails the last one.
        if (i != 0)
            stream << ',';
        // Texts are matched to articles by position; an article beyond the end of the text list is
        // written with empty texts.
        items.at(i).writeJson(ctx, stream,
                              i < texts.size() ? texts.at(i) : MarketItemLanguageData());
    }
    stream << ']';
}
