#include "components/menu/DynMenuHtmlWriter.h"

#include "components/menu/TlvxDataDynMenu.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"

#include <algorithm>

namespace {

// Horizontal padding of items aligned left or right.
const int sidePadding = 2;

QString cssColorOf(const TlvxColor &color)
{
    return HtmlUtil::cssColor(color.toQColor());
}

// A string value of the configuration: backslash, double quote and control characters escaped
// as JSON reads them, before every double quote becomes two apostrophes.
QString jsonText(const QString &text)
{
    QString result;
    result.reserve(text.size() + 2);
    result += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            result += QLatin1Char('\\') + QString(c);
        else if (c.unicode() < 0x20)
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result + QLatin1Char('"');
}

QString jsonBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

DynMenuHtmlWriter::DynMenuHtmlWriter(TlvxDataDynMenu &menu, HTMLElementTemplateContext *ctx)
    : m_menu(menu)
    , m_ctx(ctx)
    , m_languageData(menu.languageData(ctx ? ctx->language() : QString()))
{
    m_menu.menuTree().applyLanguageData(m_languageData);
    const QRect rect = menu.geometryRect();
    m_width = rect.width();
    m_height = rect.height();
    m_visibleIndex = m_languageData ? m_languageData->indexVisibleTopMenu() : -1;
    m_hiddenItemsExist = int(menu.menuTree().childs().size()) - 1 > m_visibleIndex;
    const DynMenuDesign &design = menu.design();
    m_rootText = design.rootStyle().textStyle();
    m_subText = design.submenuStyle().textStyle();
    if (design.rootStyle().overStyle().isEnabled()) {
        m_rootOver = design.rootStyle().overStyle();
    } else {
        m_rootOver.setTextColor(m_rootText.color());
        TlvxColor transparent;
        transparent.setColor(Qt::transparent);
        m_rootOver.setBackgroundColor(transparent);
        m_rootOver.setUnderline(m_rootText.isUnderlined());
    }
    if (design.submenuStyle().overStyle().isEnabled()) {
        m_subOver = design.submenuStyle().overStyle();
    } else {
        m_subOver.setTextColor(m_subText.color());
        m_subOver.setBackgroundColor(m_subText.backgroundColor());
        m_subOver.setUnderline(m_subText.isUnderlined());
    }
    const bool editor = ctx && ctx->isEditorRendering();
    m_rootCss = m_rootText.toCss(editor);
    m_alignment = m_rootText.alignmentName();
    const QColor separator = design.colorSeparator().toQColor();
    m_separatorVisible = separator.alpha() > 0;
    m_separatorColor = HtmlUtil::cssColor(separator);
}

QString DynMenuHtmlWriter::html() const
{
    if (!m_ctx || !m_languageData)
        return QString();
    QString html = containerOpening();
    if (m_menu.design().isVertical())
        html += verticalItems();
    else if (m_menu.design().isHorizontal())
        html += horizontalItems();
    return html + QLatin1String("</div>");
}

QString DynMenuHtmlWriter::configuration() const
{
    const DynMenuDesign &design = m_menu.design();
    const bool editor = m_ctx && m_ctx->isEditorRendering();
    const QList<QPair<const char *, QString>> pairs = {
        {"root_col_text_over", jsonText(cssColorOf(m_rootOver.textColor()))},
        {"root_col_border", jsonText(cssColorOf(design.mainMenuBorderColor()))},
        {"root_col_bg_over", jsonText(cssColorOf(m_rootOver.backgroundColor()))},
        {"root_text_u_over", jsonBool(m_rootOver.isUnderline())},
        {"sub_col_border", jsonText(cssColorOf(design.subMenuBorderColor()))},
        {"sub_col_bg", jsonText(cssColorOf(design.gradientBgSubMenu().col1()))},
        {"sub_style_text", jsonText(m_subText.toCss(editor))},
        {"sub_align_text", jsonText(m_subText.alignmentName())},
        {"sub_menu_shadow", jsonBool(design.subMenuHasShadow())},
        {"sub_menu_corner", QString::number(design.subMenuCornerSize())},
        {"sub_col_text", jsonText(cssColorOf(m_subText.color()))},
        {"sub_col_text_over", jsonText(cssColorOf(m_subOver.textColor()))},
        {"sub_col_bg_over", jsonText(cssColorOf(m_subOver.backgroundColor()))},
        {"sub_text_u", jsonBool(m_subText.isUnderlined())},
        {"sub_text_u_over", jsonBool(m_subOver.isUnderline())},
        {"sub_corner", QString::number(design.subMenuCornerSize())},
        {"vertical", jsonBool(design.orientation() == DynMenuDesign::Vertical)},
        {"root_extend", jsonBool(m_hiddenItemsExist)},
    };
    QStringList members;
    for (const auto &pair : pairs)
        members << jsonText(QLatin1String(pair.first)) + QLatin1Char(':') + pair.second;
    QString text = QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
    return text.replace(QLatin1Char('"'), QLatin1String("''"));
}

QString DynMenuHtmlWriter::containerOpening() const
{
    const DynMenuDesign &design = m_menu.design();
    const QSize size(m_width, m_height);
    const QColor border = design.mainMenuBorderColor().toQColor();
    const QRect inner = m_menu.innerRect();
    return QLatin1String("<div class=\"vq-dynmenu vq-comp json['config']")
           + HtmlUtil::attributeValue(configuration()) + QLatin1Char(' ')
           + design.gradientBgMainMenu().toGradientParamClass(size, 1, border)
           + QLatin1String("\" style=\"") + m_menu.positionStyle(m_ctx, m_menu.geometry().z())
           + QStringLiteral("width:%1px;height:%2px;")
                 .arg(inner.width() - 2)
                 .arg(inner.height() - 2)
           + HtmlUtil::cssBorderRadius(design.mainMenuCornerSize()) + HtmlUtil::cssBorder(1, border)
           + design.gradientBgMainMenu().toCssBackground(size, false) + QLatin1String("\">");
}

int DynMenuHtmlWriter::visibleCount() const
{
    return std::min(int(m_menu.menuTree().childs().size()), m_visibleIndex + 1);
}

bool DynMenuHtmlWriter::hasItemSeparator(int index) const
{
    return m_separatorVisible && (index < m_visibleIndex || m_hiddenItemsExist);
}

QString DynMenuHtmlWriter::label(const DynMenuNode &node) const
{
    return HtmlUtil::toHtmlEntities(node.nodeData().displayLabel(), true);
}

QString DynMenuHtmlWriter::itemClass(const DynMenuNode &node, bool rootClass) const
{
    if (!node.hasChilds())
        return TlvxDataDynMenu::itemClassText(m_ctx, nullptr, rootClass);
    QList<const DynMenuNode *> children;
    for (const DynMenuNode &child : node.childs())
        children << &child;
    return TlvxDataDynMenu::itemClassText(m_ctx, &children, rootClass);
}

QList<const DynMenuNode *> DynMenuHtmlWriter::hiddenItems() const
{
    QList<const DynMenuNode *> items;
    const QVector<DynMenuNode> &nodes = m_menu.menuTree().childs();
    for (int i = std::max(m_visibleIndex + 1, 0); i < nodes.size(); ++i)
        items << &nodes.at(i);
    return items;
}

QString DynMenuHtmlWriter::verticalItems() const
{
    const int borderBonus = m_menu.design().mainMenuBorderColor().toQColor().alpha() != 0 ? 1 : 0;
    const int w = m_width - 3 + borderBonus;
    const int h = m_height - 1 + borderBonus;
    const int boxHeight = m_menu.design().heightRootMenu() + 9;
    const bool sideAligned
        = m_alignment == QLatin1String("left") || m_alignment == QLatin1String("right");
    const int boxWidth = sideAligned ? w - 4 : w + 1;
    QString html;
    int y = 0;
    const QVector<DynMenuNode> &nodes = m_menu.menuTree().childs();
    for (int i = 0; i < visibleCount(); ++i) {
        const DynMenuNode &node = nodes.at(i);
        const HyperLink &link = node.link().hyperLink();
        const bool hasLink = link.isDefined();
        html += QLatin1String("<div style=\"position:absolute;")
                + HtmlUtil::cssGeometry(QRect(0, y, boxWidth, boxHeight))
                + QStringLiteral("line-height:%1px;").arg(boxHeight) + m_rootCss;
        if (hasItemSeparator(i))
            html += QLatin1String("border-bottom:1px solid ") + m_separatorColor + QLatin1Char(';');
        if (m_alignment == QLatin1String("left"))
            html += QStringLiteral("padding-left:%1px;").arg(sidePadding);
        if (m_alignment == QLatin1String("right"))
            html += QStringLiteral("padding-right:%1px;").arg(sidePadding);
        html += QLatin1String("text-align:") + m_alignment + QLatin1String(";\" ")
                + itemClass(node, hasLink);
        if (hasLink)
            html += link.htmlOnClick(m_ctx);
        html += QLatin1Char('>');
        if (hasLink) {
            html += QLatin1String("<a href=\"")
                    + HtmlUtil::toHtmlEntities(link.genericWebUrl(m_ctx))
                    + QLatin1String("\" style=\"") + m_rootCss + QLatin1String("cursor:pointer;");
            if (!m_rootText.isUnderlined())
                html += QLatin1String("text-decoration:none;");
            html += QLatin1String("\" onclick=\"return false\" >");
        }
        html += label(node);
        if (hasLink)
            html += QLatin1String("</a>");
        html += QLatin1String("</div>");
        y += i == 0 ? boxHeight - 1 : boxHeight;
    }
    if (m_hiddenItemsExist) {
        const QList<const DynMenuNode *> hidden = hiddenItems();
        html += QLatin1String("<div style=\"position:absolute;")
                + HtmlUtil::cssGeometry(QRect(QPoint(0, y), QPoint(w, h - 3))) + m_rootCss
                + QLatin1String("\" ") + TlvxDataDynMenu::itemClassText(m_ctx, &hidden, false)
                + QLatin1String("></div>");
    }
    return html;
}

QString DynMenuHtmlWriter::horizontalItems() const
{
    QString html = QStringLiteral(
        "<table style=\"position:absolute;left:0px;top:0px;padding:0px;margin:0px;width:100%;"
        "height:100%;border:0px;border-spacing:0px;;\"><tr >");
    const bool sideAligned
        = m_alignment == QLatin1String("left") || m_alignment == QLatin1String("right");
    const QVector<DynMenuNode> &nodes = m_menu.menuTree().childs();
    for (int i = 0; i < visibleCount(); ++i) {
        const DynMenuNode &node = nodes.at(i);
        const HyperLink &link = node.link().hyperLink();
        const bool hasLink = link.isDefined();
        int cellWidth = node.nodeData().rootWidth() + (m_separatorVisible && i > 0 ? 5 : 6);
        if (sideAligned)
            cellWidth -= 2;
        html += QLatin1String("<td ") + itemClass(node, hasLink);
        if (hasLink)
            html += QLatin1Char(' ') + link.htmlOnClick(m_ctx);
        html += QLatin1String("style=\"");
        if (i == 0 && m_visibleIndex == 0)
            html += QLatin1String("width:100%;");
        else
            html += QStringLiteral("width:%1px;").arg(cellWidth);
        if (hasItemSeparator(i))
            html += QLatin1String("border-right:1px solid ") + m_separatorColor + QLatin1Char(';');
        if (m_alignment == QLatin1String("left"))
            html += QStringLiteral("padding-left:%1px;").arg(sidePadding);
        if (m_alignment == QLatin1String("right"))
            html += QStringLiteral("padding-right:%1px;").arg(sidePadding);
        if (m_alignment != QLatin1String("left"))
            html += QLatin1String("text-align:") + m_alignment + QLatin1Char(';');
        html += QLatin1String("\"  ><a ") + link.htmlHrefVoidClick(m_ctx)
                + QLatin1String(" style=\"") + m_rootCss + QLatin1String("cursor:pointer;");
        if (!m_rootText.isUnderlined())
            html += QLatin1String("text-decoration:none;");
        html += QLatin1String("\" >") + label(node) + QLatin1String("</a></td>");
    }
    html += QLatin1String("<td ");
    if (m_hiddenItemsExist) {
        const QList<const DynMenuNode *> hidden = hiddenItems();
        html += TlvxDataDynMenu::itemClassText(m_ctx, &hidden, false);
    }
    return html + QLatin1String("style=\"\">&nbsp;</td></tr></table>");
}
