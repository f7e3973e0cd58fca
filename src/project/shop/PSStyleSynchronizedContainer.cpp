/*
 * Turns the style values of the shop blocks and the pop-up overlay colour into one JavaScript
 * text, and lists the pictures those styles use. fileContent() is the common path: it asks
 * blockScript() for each style kind in turn, then adds the overlay. buildFile() saves that text
 * with only the changed values, while styleScript() hands it back as a string. The overlay source
 * is one static shared by all projects; text produced before it is set gets the fallback colour.
 */
#include "project/shop/PSStyleSynchronizedContainer.h"

#include "project/GlobalHTMLGenerationContext.h"
#include "project/ImageTransformationV2.h"
#include "project/WebProject.h"

#include <QSaveFile>
#include <QStringList>

namespace {

// The static is built at the first call, so a source can be registered from another static's
// initialiser whatever the initialisation order.
PSStyleSynchronizedContainer::OverlayColorSource &overlaySource()
{
    static PSStyleSynchronizedContainer::OverlayColorSource source;
    return source;
}

} // namespace

PSStyleSynchronizedContainer::PSStyleSynchronizedContainer()
{
    setFileName(styleFileName);
}

// Replaces any earlier source; passing an empty function brings back the fallback colour.
void PSStyleSynchronizedContainer::setOverlayColorSource(OverlayColorSource source)
{
    overlaySource() = std::move(source);
}

QColor PSStyleSynchronizedContainer::overlayColor(const WebProject *project)
{
    // A missing source and one that returns an invalid colour both end at the black below.
    if (overlaySource()) {
        const QColor color = overlaySource()(project);
        if (color.isValid())
            return color;
    }
    QColor color(Qt::black);
    // 128 of 255 is about 0.502, which fileContent() writes as 0.5.
    color.setAlpha(128);
    return color;
}

QString PSStyleSynchronizedContainer::blockVariableName(int styleKind)
{
    switch (styleKind) {
    case PSExposablePropertyGroupList::Cart:
        return QStringLiteral("customCart");
    case PSExposablePropertyGroupList::Account:
        return QStringLiteral("customAccount");
    case PSExposablePropertyGroupList::Currency:
        return QStringLiteral("customCurrency");
    case PSExposablePropertyGroupList::Product:
        return QStringLiteral("customProducts");
    default:
        return QString();
    }
}

// Every character that could end the string or the line is written as an escape: the
// backslash first, so that the escapes added after it stay as they are.
QString PSStyleSynchronizedContainer::escapeQuotes(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\\' || code == u'\'' || code == u'"' || code < 0x20 || code == 0x7f)
            result += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
        else if (code == 0x2028 || code == 0x2029)
            result += QStringLiteral("\\u%1").arg(int(code), 4, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

PSExposablePropertyGroupList PSStyleSynchronizedContainer::defaultGroups(int styleKind)
{
    return PSExposablePropertyGroupList::preparedDefaults(styleKind);
}

QString PSStyleSynchronizedContainer::blockScript(const PSExposablePropertyGroupList &groups,
                                                  int styleKind, bool all)
{
    const PSExposablePropertyGroupList defaults = defaultGroups(styleKind);
    // The map sorts by key, so the lines come out in the same order however the groups are
    // arranged. When two properties yield the same key, the later one wins.
    QMap<QString, QString> entries;
    for (const PSExposablePropertyGroup &group : groups) {
        const PSExposablePropertyGroup defaultGroup = defaults.group(group.name());
        for (const PSExposableProperty &property : group.properties()) {
            const QMap<QString, QString> current = property.cssValues(styleKind, all);
            // The whole maps are compared: if one CSS value of a property differs from its
            // default, all the values of that property are written.
            if (!all && current == defaultGroup.property(property.name()).cssValues(styleKind, all))
                continue;
            // The group name keeps equal CSS keys of different groups apart: group "button" with
            // key "color" gives "button_color".
            for (auto it = current.cbegin(); it != current.cend(); ++it)
                entries.insert(group.name() + QLatin1Char('_') + it.key(), it.value());
        }
    }
    // A block without entries gets no array declaration either, so its variable is not defined by
    // this text.
    if (entries.isEmpty())
        return QString();
    const QString variable = blockVariableName(styleKind);
    QStringList lines{QStringLiteral("// ********** %1").arg(variable),
                      QStringLiteral("var %1 = Array();").arg(variable)};
    // Keys are escaped as well as values, since both stand between single quotes in the script.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        lines.append(QStringLiteral("%1[ '%2' ] = '%3';")
                         .arg(variable, escapeQuotes(it.key()), escapeQuotes(it.value())));
    // The empty last item makes join() end the block with a line break.
    lines.append(QString());
    return lines.join(QLatin1Char('\n'));
}

QByteArray PSStyleSynchronizedContainer::fileContent(const WebProject *project, bool all)
{
    QStringList parts;
    for (int kind = 0; kind < PSExposablePropertyGroupList::StyleKindCount; ++kind) {
        const PSExposablePropertyGroupList *list
            = project ? project->shopBlockStyleProperties(kind) : nullptr;
        // A kind without a list still adds an empty part. Its separator remains as a blank line,
        // or goes with trimmed() when it stands at the start.
        parts.append(list ? blockScript(*list, kind, all) : QString());
    }
    const QColor overlay = overlayColor(project);
    // CSS wants alpha from 0 to 1 with a decimal point, which QString::number() gives in every
    // locale. Two significant digits are kept: 255 becomes 1 and 64 becomes 0.25.
    parts.append(QStringLiteral("\nvar customFancyBox = new Array();\ncustomFancyBox[ 'overlay' ] "
                                "= 'rgba( %1, %2, %3, %4 )';\n")
                     .arg(overlay.red())
                     .arg(overlay.green())
                     .arg(overlay.blue())
                     .arg(QString::number(overlay.alpha() / 255.0, 'g', 2)));
    return parts.join(QLatin1Char('\n')).trimmed().toUtf8();
}

QString PSStyleSynchronizedContainer::styleScript(const WebProject *project, bool all)
{
    return QString::fromUtf8(fileContent(project, all));
}

bool PSStyleSynchronizedContainer::buildFile(GlobalHTMLGenerationContext *ctx, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("%s: Can not open file %s", Q_FUNC_INFO, qPrintable(path));
        return false;
    }
    // Without a context or a project the file is still written, holding the overlay colour alone.
    const QByteArray content = fileContent(ctx ? ctx->project() : nullptr, false);
    // QSaveFile writes to a temporary file that takes the target's place only in commit(). After a
    // short write commit() is not reached and the temporary file is discarded, so an earlier file
    // at this path stays intact.
    if (file.write(content) != content.size() || !file.commit()) {
        qWarning("%s: Can not write file %s", Q_FUNC_INFO, qPrintable(path));
        return false;
    }
    return true;
}

QList<ImageResourceReferenceV2>
PSStyleSynchronizedContainer::imageReferences(const GlobalHTMLGenerationContext *ctx)
{
    QList<ImageResourceReferenceV2> references;
    const WebProject *project = ctx ? ctx->project() : nullptr;
    if (!project)
        return references;
    for (int kind = 0; kind < PSExposablePropertyGroupList::StyleKindCount; ++kind) {
        const PSExposablePropertyGroupList *list = project->shopBlockStyleProperties(kind);
        if (!list)
            continue;
        for (const PSExposablePropertyGroup &group : *list) {
            // Values equal to the defaults are listed too, unlike in the published script. Nothing
            // is merged: a picture named by two properties appears twice, each time with the size
            // and path worked out for its own property.
            for (const PSExposableProperty &property : group.properties()) {
                if (property.type() != PSExposableProperty::Image)
                    continue;
                const QString name = property.imageName();
                if (name.isEmpty())
                    continue;
                ImageTransformationV2 transformation;
                transformation.setSize(PSExposableProperty::imageSize(kind, property));
                transformation.setAspectRatio(1);
                ImageResourceReferenceV2 reference;
                reference.setRef(name);
                reference.setPublishedImage(
                    PSExposableProperty::imageFilePath(kind, property, false));
                reference.setTransformation(transformation);
                reference.updateSyncModification();
                references.append(reference);
            }
        }
    }
    return references;
}
