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

// A string value of the configuration, appended to it: backslash, double quote and control
// characters escaped as JSON reads them, and every double quote, those around the value among
// them, written as two apostrophes.
void appendJsonText(QString &out, QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    out += QLatin1String("''");
    for (const QChar c : text) {
        if (c == QLatin1Char('\\')) {
            out += QLatin1String("\\\\");
        } else if (c == QLatin1Char('"')) {
            out += QLatin1String("\\''");
        } else if (c.unicode() < 0x20) {
            out += QLatin1String("\\u00");
            out += QLatin1Char(hex[c.unicode() >> 4]);
            out += QLatin1Char(hex[c.unicode() & 0xF]);
        } else {
            out += c;
        }
    }
    out += QLatin1String("''");
}

// The configuration object, member by member.
class ConfigurationText
{
public:
    ConfigurationText() { m_text.reserve(768); }
    void add(QLatin1String name, const QString &value)
    {
        key(name);
        appendJsonText(m_text, value);
    }
    void add(QLatin1String name, bool value)
    {
        key(name);
        m_text += value ? QLatin1String("true") : QLatin1String("false");
    }
    void add(QLatin1String name, int value)
    {
        key(name);
        m_text += QString::number(value);
    }
    QString text() const { return QLatin1Char('{') + m_text + QLatin1Char('}'); }

private:
    void key(QLatin1String name)
    {
        if (!m_text.isEmpty())
            m_text += QLatin1Char(',');
        m_text += QLatin1String("''") + name + QLatin1String("'':");
    }

    QString m_text;
};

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
    // A menu's elements take a few thousand characters: grown once, not item by item.
    QString html;
    html.reserve(4096);
    html += containerOpening();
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
    ConfigurationText config;
    config.add(QLatin1String("root_col_text_over"), cssColorOf(m_rootOver.textColor()));
    config.add(QLatin1String("root_col_border"), cssColorOf(design.mainMenuBorderColor()));
    config.add(QLatin1String("root_col_bg_over"), cssColorOf(m_rootOver.backgroundColor()));
    config.add(QLatin1String("root_text_u_over"), m_rootOver.isUnderline());
    config.add(QLatin1String("sub_col_border"), cssColorOf(design.subMenuBorderColor()));
    config.add(QLatin1String("sub_col_bg"), cssColorOf(design.gradientBgSubMenu().col1()));
    config.add(QLatin1String("sub_style_text"), m_subText.toCss(editor));
    config.add(QLatin1String("sub_align_text"), m_subText.alignmentName());
    config.add(QLatin1String("sub_menu_shadow"), design.subMenuHasShadow());
    config.add(QLatin1String("sub_menu_corner"), design.subMenuCornerSize());
    config.add(QLatin1String("sub_col_text"), cssColorOf(m_subText.color()));
    config.add(QLatin1String("sub_col_text_over"), cssColorOf(m_subOver.textColor()));
    config.add(QLatin1String("sub_col_bg_over"), cssColorOf(m_subOver.backgroundColor()));
    config.add(QLatin1String("sub_text_u"), m_subText.isUnderlined());
    config.add(QLatin1String("sub_text_u_over"), m_subOver.isUnderline());
    config.add(QLatin1String("sub_corner"), design.subMenuCornerSize());
    config.add(QLatin1String("vertical"), design.orientation() == DynMenuDesign::Vertical);
    config.add(QLatin1String("root_extend"), m_hiddenItemsExist);
    return config.text();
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
        const QString url = hasLink ? link.genericWebUrl(m_ctx) : QString();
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
            html += link.htmlOnClick(m_ctx, url);
        html += QLatin1Char('>');
        if (hasLink) {
            html += QLatin1String("<a href=\"") + HtmlUtil::toHtmlEntities(url)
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
        const QString url = hasLink ? link.genericWebUrl(m_ctx) : QString();
        int cellWidth = node.nodeData().rootWidth() + (m_separatorVisible && i > 0 ? 5 : 6);
        if (sideAligned)
            cellWidth -= 2;
        html += QLatin1String("<td ") + itemClass(node, hasLink);
        if (hasLink)
            html += QLatin1Char(' ') + link.htmlOnClick(m_ctx, url);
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
        html += QLatin1String("\"  ><a ") + link.htmlHrefVoidClick(url) + QLatin1String(" style=\"")
                + m_rootCss + QLatin1String("cursor:pointer;");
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
