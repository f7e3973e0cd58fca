/*
 * Turns a mail form into HTML whose pixel positions are worked out here. The constructor settles
 * the texts of the page's language, the margin, the row width and the shared CSS; html() then
 * opens the frame, walks the shown fields downwards with a running top and puts the buttons below
 * the last row. rowHtml draws a row's border and leaves the control to fieldContent, which chooses
 * it by field type. Label and input share a row in two halves, so the widths in labelBox,
 * fieldContent and listHtml depend on one another.
 */
#include "components/forms/FormV3Html.h"

#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataForm.h"
#include "components/shared/ButtonHtmlWriter.h"
#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"

#include <algorithm>

namespace {

// entry() takes one of these as a plain int, because the enum is local to this file and the header
// cannot name it. Values are the comma-separated choices of a list.
enum Entry { Labels, Defaults, Values };

// The checks the site's form script makes before posting.
QString checkParameters(const FormV3FieldItem &field)
{
    // A mandatory Email field of at most 50 characters gives "param[mandatory(1) email(1) max(50)
    // ]", a field without checks "param[]". A maximum of 0 or less is left out, as in maxLength.
    QString params = QStringLiteral("param[");
    if (field.isMandatory())
        params += QStringLiteral("mandatory(1) ");
    if (field.type() == FormFieldItem::Email)
        params += QStringLiteral("email(1) ");
    if (field.maxChar() > 0)
        params += QStringLiteral("max(%1) ").arg(field.maxChar());
    return params + QLatin1Char(']');
}

// No maxlength when there is no maximum: maxlength="0" would let nobody type in the field.
QString maxLength(const FormV3FieldItem &field)
{
    return field.maxChar() > 0 ? QStringLiteral(" maxlength=\"%1\"").arg(field.maxChar())
                               : QString();
}

} // namespace

// Keeps a reference to the form and the bare context pointer, so both must outlive the writer.
// m_rowWidth is computed from m_width and m_margin and therefore has to stay declared after them
// in the class, since members are initialised in declaration order. An inner width of 390 with a
// margin of 5 gives rows of 380.
FormV3Html::FormV3Html(const TlvxDataForm &form, HTMLElementTemplateContext *ctx)
    : m_form(form)
    , m_ctx(ctx)
    , m_texts(ctx ? form.storedLanguageData(ctx->language()) : nullptr)
    , m_margin(margin(form))
    , m_width(form.innerRect().width())
    , m_height(form.innerRect().height())
    , m_rowWidth(m_width - 2 * m_margin)
{
    // Without a context the styles stay empty. html() returns early in that case, which is why the
    // private methods use m_ctx unchecked.
    if (!ctx)
        return;
    m_fieldStyle = QStringLiteral("background-color:")
                   + HtmlUtil::cssColor(form.fieldBgColor().toQColor()) + QLatin1Char(';')
                   + form.fieldTextStyle().toCss(ctx->isEditorRendering());
    m_textAlign = form.fieldTextStyle().textAlignCss();
}

int FormV3Html::margin(const TlvxDataForm &form)
{
    // Corners of 8 pixels with a border of 2 move the rows in by 10; a form with neither keeps 5.
    return std::max(5, form.background().maxCornerSize() + form.background().borderSize());
}

QString FormV3Html::entry(int which, int index) const
{
    // A language without stored texts, like a missing context, makes each text empty. An index
    // past the end of a list does the same, because value() falls back to an empty string.
    if (!m_texts)
        return QString();
    switch (which) {
    case Labels:
        return m_texts->labels().value(index);
    case Defaults:
        return m_texts->defaultValues().value(index);
    default:
        return m_texts->values().value(index);
    }
}

QString FormV3Html::html() const
{
    if (!m_ctx)
        return QString();
    const TlvxDataForm &form = m_form;
    const QSize size = form.geometry().size();
    const BackgroundProperties &background = form.background();
    // Three levels are opened here and closed at the return: the positioned box, the form element,
    // and a layer that cuts off what exceeds the inner size. The background div is closed at once;
    // coming before the layer, it is painted beneath it.
    QString html
        = QStringLiteral("<div style=\"") + form.positionSizeStyle(m_ctx, form.geometry().z())
          + form.backgroundStyle(m_ctx) + QStringLiteral("\" class=\"")
          + background.gradient().toGradientParamClass(size, background.borderSize(),
                                                       background.borderColor().toQColor())
          // The script sends the form; the action names the same script for a valid document.
          + QStringLiteral("\"><form class=\"vq-form param[url(%1) email_valid(%2)]\" "
                           "action=\"%3\" method=\"post\" style=\"font-size:13px;\">")
                .arg(form.postFile().definitionFileName(),
                     form.hasFormEmail() ? QStringLiteral("1") : QStringLiteral("0"),
                     HtmlUtil::toHtmlEntities(form.postFile().definitionFileName()))
          + QStringLiteral("<div class='vq-bg-' style=\"position:absolute;left:0px;top:0px;"
                           "width:%1px;height:%2px;\" ></div>"
                           "<div style=\"position:absolute;overflow:hidden;left:0px;top:0px;"
                           "width:%1px;height:%2px;\" >")
                .arg(m_width)
                .arg(m_height);
    // With a margin of 5 and three rows of height 25 the rows start at 5, 34 and 63; top ends at
    // 92 and the buttons stand at 97.
    int top = m_margin;
    for (int i = 0; i < form.shownFieldCount(); ++i) {
        // The index becomes the number in the posted name. FormV3PostFile counts the same fields
        // in the same way, so numbering them differently here would mail a value under another
        // field's label.
        const FormV3FieldItem &field = form.formItems().at(i);
        html += rowHtml(i, field, top);
        top += field.height() + 4;
    }
    return html + buttonsHtml(top + 5) + QStringLiteral("</div></form></div>");
}

QString FormV3Html::rowHtml(int index, const FormV3FieldItem &field, int top) const
{
    QString row = QStringLiteral("<div style=\"position:absolute;left:%1px;top:%2px;width:%3px;"
                                 "height:%4px;")
                      .arg(m_margin)
                      .arg(top)
                      .arg(m_rowWidth + 1)
                      .arg(field.height() - 1)
                  + HtmlUtil::cssBorder(1, m_form.fieldBorderColor().toQColor())
                  + QStringLiteral("\" >") + fieldContent(index, field) + QStringLiteral("</div>");
    // The badge follows the row's closing tag as its sibling, so it needs the row's top again
    // rather than a position inside the row.
    if (m_ctx->isEditorRendering())
        row += badgeHtml(index, top);
    return row;
}

QString FormV3Html::labelBox(const FormV3FieldItem &field, const QString &label) const
{
    // The same half as in fieldContent, to be changed together with it: a row of 380 gives
    // qRound(189.5) = 190 for the label and leaves 189 for the input. The label is inserted as it
    // comes, so the caller must already have turned it into entities. A line height equal to the
    // box height centres a single line vertically.
    const int labelWidth = qRound((m_rowWidth - 1) * 50 / 100.0);
    return QStringLiteral("<div style=\"position:absolute;overflow:hidden;padding-left:4px;"
                          "left:0px;width:%1px;height:%2px;line-height:%2px;")
               .arg(labelWidth)
               .arg(field.height() - 1)
           + m_textAlign + m_fieldStyle + QStringLiteral("\" >") + label + QStringLiteral("</div>");
}

QString FormV3Html::fieldContent(int index, const FormV3FieldItem &field) const
{
    const QString name = QStringLiteral("field%1").arg(index);
    const QString label = HtmlUtil::toHtmlEntities(entry(Labels, index));
    const QString value = HtmlUtil::toHtmlEntities(entry(Defaults, index).trimmed());
    const int labelWidth = qRound((m_rowWidth - 1) * 50 / 100.0);
    const int inputWidth = (m_rowWidth - 1) - labelWidth;
    const int h = field.height();
    switch (field.type()) {
    case FormFieldItem::Label: {
        // The label is already in entities here, so a line break is looked for as "&#10;". A
        // single line is centred by its line height; several lines get a top padding instead,
        // which is taken off the height so that the sum stays h - 1: text size 11 and height 25
        // give a padding of 5 and a height of 19.
        const bool multi = label.contains(QStringLiteral("&#10;"));
        const int padding = multi ? qRound(m_form.fieldTextStyle().size() / 2.2) : 0;
        // A temporary style that only turns the field's own alignment into CSS; the other types
        // use the form's alignment. Bit 1 of that value pads the left side and bit 2 the right, so
        // 3 pads both.
        TextStyle alignment;
        alignment.setAlignment(field.align());
        QString shown = label;
        return QStringLiteral("<div style=\"position:absolute;top:0px;width:%1px;overflow:hidden;"
                              "height:%2px;")
                   .arg(m_rowWidth - 2)
                   .arg(h - 1 - padding)
               + (multi ? QStringLiteral("padding-top:%1px;").arg(padding)
                        : QStringLiteral("line-height:%1px;").arg(h - 1))
               + ((field.align() & 1) ? QStringLiteral("padding-left:3px;") : QString())
               + ((field.align() & 2) ? QStringLiteral("padding-right:3px;") : QString())
               + alignment.textAlignCss() + m_fieldStyle + QStringLiteral("\" >")
               + shown.replace(QStringLiteral("&#10;"), QStringLiteral("<br />"))
               + QStringLiteral("</div>");
    }
    // Both types are plain text inputs; what sets Email apart is the email(1) check and a style
    // without top and height. With halves of 190 and 189 the input starts at 200 and is 172 wide.
    // The value is joined with + and not passed through arg(), so a "%1" typed in it stays as it
    // is.
    case FormFieldItem::Text:
    case FormFieldItem::Email:
        return labelBox(field, label) + QStringLiteral("<input name=\"") + name + QLatin1Char('"')
               + maxLength(field) + QStringLiteral(" class=\"") + checkParameters(field)
               + (field.type() == FormFieldItem::Text
                      ? QStringLiteral("\" style=\"position:absolute;left:%1px;top:2px;"
                                       "height:%2px;width:%3px;\"")
                            .arg(labelWidth + 10)
                            .arg(h - 10)
                            .arg(inputWidth - 17)
                      : QStringLiteral("\" style=\"position:absolute;left:%1px;width:%2px;\"")
                            .arg(labelWidth + 10)
                            .arg(inputWidth - 17))
               + QStringLiteral(" type=\"text\" value=\"") + value + QStringLiteral("\" />");
    case FormFieldItem::List:
        return listHtml(index, field, labelWidth, inputWidth);
    // A text area takes the whole row and shows no label. Its default text stands between the
    // tags, and its size comes from the style, not from rows and cols.
    case FormFieldItem::TextArea:
        return QStringLiteral("<div style=\"position:absolute;overflow:hidden;width:100%;"
                              "height:100%;text-align:center;")
               + m_fieldStyle
               + QStringLiteral("\" ><textarea rows=\"1\" cols=\"1\" name=\"%1\" class=\"%2\" "
                                "style='position:absolute;width:%3px;height:%4px;resize: none;"
                                "left:3px;top:3px;'>")
                     .arg(name, checkParameters(field))
                     .arg(m_rowWidth - 13)
                     .arg(h - 12)
               + value + QStringLiteral("</textarea></div>");
    // rowHtml still draws the frame and html() still moves on by the field's height, so the rows
    // below keep their places.
    default:
        return QString();
    }
}

QString FormV3Html::listHtml(int index, const FormV3FieldItem &field, int labelWidth,
                             int inputWidth) const
{
    const QString label = HtmlUtil::toHtmlEntities(entry(Labels, index));
    // Goes through the same escaping and trimming as the options below; otherwise a default such
    // as "A & B" would never equal its option.
    const QString selected = HtmlUtil::toHtmlEntities(entry(Defaults, index).trimmed());
    QString html = QStringLiteral("<div style=\"position:absolute;overflow:hidden;padding-left:4px;"
                                  "width:%1px;height:100%;line-height:%2px;")
                       .arg(labelWidth)
                       .arg(field.height() + 1)
                   + m_textAlign + m_fieldStyle + QStringLiteral("\" >") + label
                   + QStringLiteral("</div><select class=\"%1\" style=\"position:absolute;"
                                    "left:%2px;top:2px;margin:0px;width:%3px;\" "
                                    "name=\"field%4\" >")
                         .arg(checkParameters(field))
                         .arg(labelWidth + 10)
                         .arg(inputWidth - 17)
                         .arg(index);
    // Without a default the first entry is a placeholder with an empty value, so that no real
    // choice is preselected.
    if (selected.isEmpty())
        html += QStringLiteral("<option value='' >...</option>");
    // Escaping before splitting does no harm, as entities contain no comma. "Red,, Blue" gives the
    // two options "Red" and "Blue".
    const QStringList options = HtmlUtil::toHtmlEntities(entry(Values, index))
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : options) {
        const QString option = part.trimmed();
        html += QStringLiteral("<option value=\"") + option + QLatin1Char('"')
                + (option == selected ? QStringLiteral(" selected=\"selected\"") : QString())
                + QLatin1Char('>') + option + QStringLiteral("</option>");
    }
    return html + QStringLiteral("</select>");
}

QString FormV3Html::badgeHtml(int index, int top) const
{
    // Called for the editor's rendering alone. The number is one above the posted index, so
    // "field0" shows 1, and the z-index lifts the badge above the buttons, which have 100.
    return QStringLiteral("<div style=\"position:absolute;left:%1px;width:30px;height:14px;")
               .arg(m_width - 40)
           + HtmlUtil::cssBorder(1, Qt::black)
           + QStringLiteral("font-size:12px;text-align:center;color:")
           + HtmlUtil::cssColor(Qt::black) + QStringLiteral(";background-color:")
           + HtmlUtil::cssColor(QColor(192, 192, 192)) + QLatin1Char(';')
           + HtmlUtil::cssBorderRadius(3)
           + QStringLiteral("top:%1px;z-index:10000;\" >%2</div>").arg(top + 3).arg(index + 1);
}

QString FormV3Html::buttonsHtml(int top) const
{
    // 211 stands for two buttons of 100, a gap of 10 and 1 more; 101 for a single button and 1
    // more. In rows of 380 with a margin of 5 the pair starts at 5 + 84 = 89, a single button at 5
    // + 139 = 144.
    int left = m_margin + (m_rowWidth - (m_form.hasResetField() ? 211 : 101)) / 2;
    // A copy, so that the link type set for rendering does not reach the form's own properties.
    ButtonGraphicProperties design = m_form.buttonProperties();
    design.link().setType(8);
    // Captures left by reference: the position is read at each call, so moving left between the
    // calls places the second button.
    const auto button = [&](const QString &text, const QString &cssClass) {
        return QStringLiteral("<div style=\"position:absolute;cursor:pointer;left:%1px;top:%2px;"
                              "width:100px;height:25px;z-index:100;\" >")
                   .arg(left)
                   .arg(top)
               + ButtonHtmlWriter(m_ctx, design, QSize(100, 25),
                                  ButtonGraphicProperties::ActiveOnLinkedPage)
                     .html(text, QString(), QString(), cssClass)
               + QStringLiteral("</div>");
    };
    QString html;
    if (m_form.hasResetField()) {
        // Button texts follow the site's language, whereas labels and defaults follow the page's.
        html += button(TlvxDataContactForm::resetButtonText(m_ctx->siteLanguage()),
                       QStringLiteral("vq-form-button-reset vq-js-action"));
        left += 110;
    }
    return html
           + button(TlvxDataContactForm::validateButtonText(m_ctx->siteLanguage()),
                    QStringLiteral("vq-form-button-submit vq-js-action"));
}
