/*
 * Stores a contact form, keeps the name of its mail script in step with the page and the form's
 * id, and renders it as stacked boxes, one per field and one for the buttons. componentHtml passes
 * a single ContactFormFieldTexts down through fieldHtml to the label and control writers; its
 * currentIndex says which field they are working on, with -1 marking the button row.
 * fieldBoxHeight fixes the height of each box for the markup and for contentHeight, so a change to
 * a control's size belongs there too. writeIntoPage publishes the script and the button images
 * before it appends the HTML.
 */
#include "components/forms/TlvxDataContactForm.h"

#include "components/forms/ContactFormFieldTexts.h"
#include "components/forms/FormFileNames.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "components/shared/ButtonHtmlWriter.h"
#include "core/language/LanguageManager.h"
#include "core/util/HtmlUtil.h"
#include "core/util/TextBounds.h"
#include "core/xml/XmlMappingContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/MemberwiseCopy.h"
#include "project/PageHTMLGenerationContext.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// Must equal the name under which registerFormsXmlClasses registers the type.
const QString contactFormLanguageClass = QStringLiteral("TlvxLanguageDataContactForm");
// Labels are searched for line breaks in this form, so they have to arrive here already in
// entities.
const QString lineFeedEntity = QStringLiteral("&#10;");
const QChar blank = QLatin1Char(' ');
// The margin around each field box and around the button row.
const int fieldMargin = 12;

// A colour is written only when it shows; no colour is not written either, so that a form
// read back writes the same text.
void mapVisibleColor(XmlMappingContext *ctx, const QString &key, TlvxColor &color)
{
    // Applies to writing alone; reading always maps the key. A dynamic colour counts as a colour
    // even without a valid fixed one and is left out only when it resolves to full transparency.
    // The validity test is needed beside the alpha test because an invalid QColor reports an alpha
    // of 255.
    const bool noColor = !color.isDynamic() && !color.fixedColor().isValid();
    if (ctx->isWriting() && (noColor || color.toQColor().alpha() == 0))
        return;
    XmlMapping::xmlMap(ctx, key, color);
}

QString pixels(const QString &property, int value)
{
    return property + QStringLiteral(": %1px;").arg(value);
}

// The items of a list or check box field: comma-separated, trimmed, empty ones left out.
QStringList fieldChoices(const QString &values)
{
    QStringList choices;
    const QStringList parts = values.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Trimming after the split makes "Red, Blue" and "Red,Blue" the same two choices, which the
    // comparison with the default value relies on.
    for (const QString &part : parts)
        choices.append(part.trimmed());
    return choices;
}

QString fieldParameters(const FormFieldItem &field)
{
    // Collected in a list so that single blanks separate the checks: a mandatory field of at most
    // 50 characters gives "param[mandatory(1) max(50)]", a field without checks "param[]".
    QStringList items;
    if (field.isMandatory())
        items.append(QStringLiteral("mandatory(1)"));
    if (field.type() == FormFieldItem::Email)
        items.append(QStringLiteral("email(1)"));
    if (field.maxChar() > 0)
        items.append(QStringLiteral("max(%1)").arg(field.maxChar()));
    return QStringLiteral("param[%1]").arg(items.join(blank));
}

} // namespace

TlvxDataContactForm::TlvxDataContactForm()
{
    m_fieldTextStyle.setAlignment(1);
    m_formButtonProps.setEnabledOver(true);
    setSize(QSize(390, 300));
    // Gives the script file a name from the start; renewIdentity repeats this once the id has
    // changed.
    updateDefinitionFile();
}

void TlvxDataContactForm::copyFrom(const XmlMapping &other)
{
    // copyMemberwise reports whether it could do the copy; if not, the base class copies what it
    // knows.
    if (!copyMemberwise(*this, other))
        XmlMapping::copyFrom(other);
}

void TlvxDataContactForm::copy(const WysiwygDataGeneric &other)
{
    if (!copyMemberwise(*this, other))
        TlvxDataGeneric::copy(other);
}

void TlvxDataContactForm::renewIdentity()
{
    // The base class comes first because the script's file name contains the id. In the reverse
    // order the name would still carry the old id, and a duplicated form would share its script
    // file with the original.
    TlvxDataGeneric::renewIdentity();
    updateDefinitionFile();
}

void TlvxDataContactForm::xmlSerializeData(XmlMappingContext *ctx)
{
    // One pass serves reading and writing, and the order of the calls is the order in which the
    // keys are written. The two colours are the entries that may be missing from the output.
    xmlMap(ctx, QStringLiteral("background"), background());
    xmlMap(ctx, QStringLiteral("nb_form_fields"), m_nbFormFields);
    xmlMap(ctx, QStringLiteral("form_items"), m_formItems);
    xmlMap(ctx, QStringLiteral("php_file_form_post"), m_phpFileFormPost);
    xmlMap(ctx, QStringLiteral("field_text_style"), m_fieldTextStyle);
    mapVisibleColor(ctx, QStringLiteral("field_bg_color"), m_fieldBgColor);
    mapVisibleColor(ctx, QStringLiteral("field_border_color"), m_fieldBorderColor);
    xmlMap(ctx, QStringLiteral("form_email_title"), m_formEmailTitle);
    xmlMapTrimmed(ctx, QStringLiteral("form_email"), m_formEmail);
    xmlMap(ctx, QStringLiteral("form_button_props"), m_formButtonProps);
    xmlMap(ctx, QStringLiteral("has_reset_field"), m_hasResetField);
    xmlMap(ctx, QStringLiteral("reply_to_user_email"), m_replyToUserEmail);
    xmlMap(ctx, QStringLiteral("buttons_alignment"), m_buttonsAlignment);
}

void TlvxDataContactForm::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    m_formButtonProps.collectResources(op);
    // The file name contains the page's name, which may have changed since the last update, so it
    // is refreshed before the operation sees the file. The reference is not renewed here, unlike
    // in updateDefinitionFile.
    updateFileName();
    m_phpFileFormPost.applyResourceOperation(op);
}

TlvxLanguageDataContactForm *TlvxDataContactForm::languageData(const QString &code)
{
    return dynamic_cast<TlvxLanguageDataContactForm *>(
        getLanguageData(code, true, contactFormLanguageClass));
}

const TlvxLanguageDataContactForm *
TlvxDataContactForm::storedLanguageData(const QString &code) const
{
    // Looks only through what is stored and adds nothing. The first entry matching the language
    // decides: if it is of another class the result is null, without a look at later entries.
    // Callers must expect null.
    for (const ComponentLanguageData *item : languageDataList().items()) {
        if (item->matchesLanguage(code))
            return dynamic_cast<const TlvxLanguageDataContactForm *>(item);
    }
    return nullptr;
}

QString TlvxDataContactForm::phpFileName() const
{
    return FormFileNames::fileName(QStringLiteral("vq_form_post_"), getOwnerPageName(), unid(),
                                   QStringLiteral(".php"));
}

void TlvxDataContactForm::updateFileName()
{
    FormFileNames::rename(m_phpFileFormPost, phpFileName());
}

void TlvxDataContactForm::updateDefinitionFile()
{
    // Rename first, so that the reference is renewed under the current name.
    updateFileName();
    m_phpFileFormPost.updateReference();
}

bool TlvxDataContactForm::hasSameFields(const TlvxDataContactForm *other,
                                        const QStringList &languages) const
{
    // Compares the stored field counts, then the labels in each given language, then the fields
    // themselves. Default values and list choices are not compared, so forms that differ only in
    // those count as the same.
    if (!other || m_nbFormFields != other->m_nbFormFields)
        return false;
    for (const QString &code : languages) {
        const TlvxLanguageDataContactForm *mine = storedLanguageData(code);
        const TlvxLanguageDataContactForm *theirs = other->storedLanguageData(code);
        // A language without texts is treated as having no labels, so it equals one whose label
        // list is empty.
        if ((mine ? mine->labels() : QStringList()) != (theirs ? theirs->labels() : QStringList()))
            return false;
    }
    // Equal stored counts do not mean equally long item lists: with a count of 5 on both sides but
    // only 3 items on one, 3 are compared. The smaller number keeps at() within both lists.
    const int count = std::min(shownFieldCount(), other->shownFieldCount());
    for (int i = 0; i < count; ++i) {
        if (m_formItems.items.at(i) != other->m_formItems.items.at(i))
            return false;
    }
    return true;
}

QString TlvxDataContactForm::validateButtonText(const QString &language)
{
    // Static and public to its users, so that FormV3Html labels its buttons with the same
    // translations.
    return LanguageManager::translateTo("WebCommonMessages", "Validate", language);
}

QString TlvxDataContactForm::resetButtonText(const QString &language)
{
    return LanguageManager::translateTo("WebCommonMessages", "Reset", language);
}

QString TlvxDataContactForm::fieldName(int index, const QString &htmlId)
{
    // Index 2 and the id "ab-12" give "field_2_ab_12". Whatever reads the post has to build the
    // name in the same way, including the change of hyphens to underscores.
    return QStringLiteral("field_%1_%2")
        .arg(index)
        .arg(htmlId)
        .replace(QLatin1Char('-'), QLatin1Char('_'));
}

QFont TlvxDataContactForm::buttonFont() const
{
    // Shared by buttonsHtml and contentHeight, so that both measure the button texts in the same
    // font.
    QFont font;
    m_formButtonProps.textStyle().applyToFont(font);
    return font;
}

int TlvxDataContactForm::shownFieldCount() const
{
    // The stored count may differ from the number of items: 8 with 5 items gives 5, and -1 gives
    // 0. The loops rely on this limit when they call items.at(i).
    return std::max(0, std::min<int>(m_nbFormFields, m_formItems.items.size()));
}

QString TlvxDataContactForm::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    // The texts may be null for a language that has none stored; the form is then still rendered
    // with its fields.
    ContactFormFieldTexts texts(htmlElementId(), storedLanguageData(ctx->language()));
    const QString formParameters
        = QStringLiteral("param[url(%1) email_valid(%2)]")
              .arg(m_phpFileFormPost.definitionFileName(),
                   m_formEmail.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    QString fields;
    for (int i = 0; i < shownFieldCount(); ++i) {
        const FormFieldItem &field = m_formItems.items.at(i);
        // Both members must be set before fieldHtml runs, since the writers below it take the
        // name, label, default and checks of the field from them.
        texts.currentIndex = i;
        texts.fieldParams = fieldParameters(field);
        fields += fieldHtml(ctx, field, texts);
    }
    const QString stem = htmlElementId().replace(QLatin1Char('-'), QLatin1Char('_'));
    const QSize size = geometry().size();
    const int border = background().borderSize();
    const QString gradient = background().gradient().toGradientParamClass(
        size, border, background().borderColor().toQColor());
    // The script sends the form; the action names the same script for a valid document.
    return QStringLiteral("<div id=\"div_%1_form\" class=\"vq-comp %2\" style=\"%3\">"
                          "<form id=\"%1_form\" class=\"vq-form %4\" action=\"%7\" "
                          "method=\"post\">"
                          "<div style=\"overflow: hidden; height: %5px; width: %6px;\">")
               .arg(stem, gradient, formStyle(ctx), formParameters,
                    QString::number(size.height() - border - 1),
                    QString::number(size.width() - border - 1),
                    HtmlUtil::toHtmlEntities(m_phpFileFormPost.definitionFileName()))
           + fields + buttonsHtml(ctx) + QStringLiteral("</div></form></div>");
}

void TlvxDataContactForm::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (!ctx)
        return;
    TlvxDataGeneric::writeIntoPage(ctx, z);
    // Passes the form as the owner from which the script's content is written. Script and button
    // images are made even when the context takes no HTML; only the markup depends on
    // isOutputEnabled.
    m_phpFileFormPost.publish(ctx, this);
    m_formButtonProps.generateImages(ctx);
    if (ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}

QString TlvxDataContactForm::formStyle(HTMLElementTemplateContext *ctx) const
{
    return QStringList{positionSizeStyle(ctx, geometry().z()), backgroundStyle(ctx),
                       QStringLiteral("font-size: 13px;"), QStringLiteral("font-family: Arial;")}
        .join(blank);
}

QString TlvxDataContactForm::fieldHtml(HTMLElementTemplateContext *ctx, const FormFieldItem &field,
                                       const ContactFormFieldTexts &texts) const
{
    // The number stands inside the field's box and appears in the editor's rendering only.
    const QString badge = ctx->isEditorRendering() ? fieldNumberHtml(texts) : QString();
    QString label;
    QString control;
    // A Label field has its text as its content, so label stays empty and the text appears once.
    // Types not listed show their label alone. A new type also needs its case in fieldBoxHeight
    // and, if it has an input, in inputStyle.
    switch (field.type()) {
    case FormFieldItem::Label:
        control = labelHtml(ctx, field, texts);
        break;
    case FormFieldItem::Text:
    case FormFieldItem::Email:
        label = labelHtml(ctx, field, texts);
        control = textInputHtml(field, texts);
        break;
    case FormFieldItem::List:
        label = labelHtml(ctx, field, texts);
        control = listHtml(ctx, field, texts);
        break;
    case FormFieldItem::TextArea:
        label = labelHtml(ctx, field, texts);
        control = textAreaHtml(ctx, field, texts);
        break;
    case FormFieldItem::CheckBox:
        label = labelHtml(ctx, field, texts);
        control = checkBoxesHtml(ctx, field, texts);
        break;
    default:
        label = labelHtml(ctx, field, texts);
        break;
    }
    return QStringLiteral("<div class=\"vq-comp\" style=\"%1\">").arg(fieldBoxStyle(field, texts))
           + badge + label + control + QStringLiteral("</div>");
}

QString TlvxDataContactForm::buttonsHtml(HTMLElementTemplateContext *ctx) const
{
    const QFont font = buttonFont();
    // Text of 40 by 14 pixels gets the minimum of 100 by 25; text 120 wide gives a button of 126.
    const auto buttonSize = [&font](const QString &text) {
        const QRect bounds = TextBounds::of(font, text);
        return QSize(std::max(bounds.width() + 6, 100), std::max(bounds.height() + 6, 25));
    };
    const auto buttonStyle = [](const QSize &size) {
        return QStringList{QStringLiteral("position: relative;"),
                           QStringLiteral("z-index: 100;"),
                           pixels(QStringLiteral("left"), 0),
                           pixels(QStringLiteral("top"), 0),
                           pixels(QStringLiteral("width"), size.width()),
                           pixels(QStringLiteral("height"), size.height())}
            .join(blank);
    };
    const QString validate = validateButtonText(ctx->siteLanguage());
    const QString reset = resetButtonText(ctx->siteLanguage());
    const QSize validateSize = buttonSize(validate);
    const QSize resetSize = buttonSize(reset);
    // A copy, so that the link type set for rendering does not reach the stored properties.
    ButtonGraphicProperties design = m_formButtonProps;
    design.link().setType(8);

    QString row;
    if (m_hasResetField) {
        row += ButtonHtmlWriter(ctx, design, resetSize, ButtonGraphicProperties::ActiveOnLinkedPage)
                   .html(reset, QString(), buttonStyle(resetSize),
                         QStringLiteral("vq-form-button-reset vq-js-action "
                                        "vq-aligned-button-form"));
        // An empty block of 10 pixels that keeps the two buttons apart; it is written only
        // together with the reset button.
        row += QStringLiteral("<div style=\"height: 0px; width: %1px;\" "
                              "class=\"vq-aligned-button-form\"></div>")
                   .arg(10);
    }
    row += ButtonHtmlWriter(ctx, design, validateSize, ButtonGraphicProperties::ActiveOnLinkedPage)
               .html(validate, QString(), buttonStyle(validateSize),
                     QStringLiteral("vq-form-button-submit vq-js-action vq-aligned-button-form"));
    // Two buttons of 100 and the gap make a row of 210.
    const QString rowHtml
        = QStringLiteral("<div style=\"width: %1px;\" class=\"vq-aligned-button-form\">")
              .arg(validateSize.width() + resetSize.width() + 10)
          + row + QStringLiteral("</div>");
    // The index of these fresh texts is left untouched: fieldTextStyle recognises the button row
    // by -1 and then applies the buttons' own margin and alignment.
    const ContactFormFieldTexts noTexts(QString(), nullptr);
    return fieldPartHtml(ctx, FormFieldItem(), noTexts, rowHtml, true);
}

QString TlvxDataContactForm::fieldTextStyle(HTMLElementTemplateContext *ctx,
                                            const FormFieldItem &field,
                                            const ContactFormFieldTexts &texts, bool control) const
{
    // Works on a copy, and the order of the changes matters: the alignment of the button row is
    // set last and so wins over one chosen by field type. Check boxes are aligned with 1 while
    // their label keeps the form's alignment.
    TextStyle style = m_fieldTextStyle;
    if (field.type() == FormFieldItem::Label)
        style.setAlignment(field.align());
    else if (field.type() == FormFieldItem::CheckBox && control)
        style.setAlignment(1);
    if (texts.currentIndex == -1)
        style.setAlignment(m_buttonsAlignment);
    // The part around a control gets margin and alignment but no font CSS, which labels and check
    // box texts receive by passing control as false. The button row has a margin of 15, other
    // parts 3.
    return QStringList{pixels(QStringLiteral("margin"), texts.currentIndex == -1 ? 15 : 3),
                       style.textAlignCss(),
                       control ? QString() : style.toCss(ctx->isEditorRendering())}
        .join(blank);
}

QString TlvxDataContactForm::fieldPartHtml(HTMLElementTemplateContext *ctx,
                                           const FormFieldItem &field,
                                           const ContactFormFieldTexts &texts,
                                           const QString &content, bool control) const
{
    // The checks of a check box field belong to the group and not to one box, so they go on the
    // surrounding div. The other controls carry them in their own class.
    const QString cssClass = control && field.type() == FormFieldItem::CheckBox
                                 ? QStringLiteral("divCheckBox ") + texts.fieldParams
                                 : QString();
    return QStringLiteral("<div style=\"%1\" class=\"%2\">")
               .arg(fieldTextStyle(ctx, field, texts, control), cssClass)
           + content + QStringLiteral("</div>");
}

QString TlvxDataContactForm::labelHtml(HTMLElementTemplateContext *ctx, const FormFieldItem &field,
                                       const ContactFormFieldTexts &texts) const
{
    QString label = texts.label(texts.currentIndex);
    // Only a Label field shows its line breaks; in front of an input they become blanks. The
    // replacement works on a local copy of the text.
    label.replace(lineFeedEntity,
                  field.type() == FormFieldItem::Label ? QStringLiteral("<br />") : QString(blank));
    return fieldPartHtml(ctx, field, texts, label, false);
}

QString TlvxDataContactForm::fieldBoxStyle(const FormFieldItem &field,
                                           const ContactFormFieldTexts &texts) const
{
    return QStringLiteral("margin: %1px; ").arg(fieldMargin)
           + pixels(QStringLiteral("height"), fieldBoxHeight(field, texts));
}

int TlvxDataContactForm::fieldBoxHeight(const FormFieldItem &field,
                                        const ContactFormFieldTexts &texts) const
{
    // Each label line takes the text size, cut to a whole number, plus 3. With size 11 and one
    // line, base is 14: a Text field is then 41 high, a text area of height 80 is 100, and three
    // check boxes give 14 + 6 + 3 * 16 = 68. An empty label takes no room, which leaves 27 for the
    // Text field.
    const int textSize = int(m_fieldTextStyle.size());
    const QString label = texts.label(texts.currentIndex);
    const int base = label.isEmpty() ? 0 : (textSize + 3) * (label.count(lineFeedEntity) + 1);
    int height = base + 3;
    switch (field.type()) {
    case FormFieldItem::Label:
        height = base;
        break;
    case FormFieldItem::Text:
    case FormFieldItem::List:
    case FormFieldItem::Email:
        height = base + 27;
        break;
    case FormFieldItem::TextArea:
        height = base + field.height() + 6;
        break;
    case FormFieldItem::CheckBox:
        height
            = base + 6
              + std::max(textSize, 16) * int(fieldChoices(texts.value(texts.currentIndex)).size());
        break;
    default:
        break;
    }
    return height;
}

int TlvxDataContactForm::contentHeight() const
{
    // The null entry stands for a form without texts, so that at least one height is measured. The
    // tallest language decides, because the form has one size for all of them.
    QList<const TlvxLanguageDataContactForm *> languages{nullptr};
    for (const ComponentLanguageData *item : languageDataList().items()) {
        if (const auto *texts = dynamic_cast<const TlvxLanguageDataContactForm *>(item))
            languages.append(texts);
    }
    // The button row is a field box of its own, which the buttons may overflow.
    const QFontMetrics metrics(buttonFont());
    const ContactFormFieldTexts noTexts(QString(), nullptr);
    const int buttons
        = std::max(fieldBoxHeight(FormFieldItem(), noTexts), std::max(metrics.height() + 6, 25));
    int tallest = 0;
    for (const TlvxLanguageDataContactForm *language : std::as_const(languages)) {
        ContactFormFieldTexts texts(QString(), language);
        // The boxes' vertical margins meet: one margin above each box; the buttons end the
        // content.
        int height = fieldMargin;
        // With two Text fields of 41 and buttons of 25 the height is 12 + 53 + 53 + 25 = 143; a
        // border of 1 brings the result to 146.
        for (int i = 0; i < shownFieldCount(); ++i) {
            texts.currentIndex = i;
            height += fieldBoxHeight(m_formItems.items.at(i), texts) + fieldMargin;
        }
        height += buttons;
        tallest = std::max(tallest, height);
    }
    return tallest + 2 * background().borderSize() + 1;
}

QString TlvxDataContactForm::inputStyle(const FormFieldItem &field) const
{
    const int type = field.type();
    QStringList parts{QStringLiteral("padding: 0px;")};
    if (type == FormFieldItem::Text || type == FormFieldItem::Email)
        parts << QStringLiteral("padding-top: 2px;") << QStringLiteral("padding-bottom: 2px;");
    if (type == FormFieldItem::Text || type == FormFieldItem::List
        || type == FormFieldItem::Email) {
        parts << pixels(QStringLiteral("height"), 21);
    } else if (type == FormFieldItem::TextArea) {
        // Older pages leave the height unset (negative): the area keeps the browser's height.
        if (field.height() >= 0)
            parts << pixels(QStringLiteral("height"), field.height());
        parts << QStringLiteral("margin: 0px;") << QStringLiteral("resize: none;");
    } else if (type == FormFieldItem::CheckBox) {
        parts << pixels(QStringLiteral("width"), 16) << pixels(QStringLiteral("height"), 16)
              << QStringLiteral("margin: 0px;");
    }
    // Lists and check boxes keep the browser's own border, background and width; the form's field
    // colours apply to the remaining types.
    if (type != FormFieldItem::List && type != FormFieldItem::CheckBox) {
        parts << QStringLiteral("width: 100%;");
        // No colour shows nothing, as a transparent one does.
        const QColor border = m_fieldBorderColor.toQColor();
        if (border.isValid() && border.alpha() > 0)
            parts << HtmlUtil::cssBorder(1, border);
        const QColor background = m_fieldBgColor.toQColor();
        if (background.isValid() && background.alpha() > 0)
            parts << QStringLiteral("background-color: %1;").arg(HtmlUtil::cssColor(background));
    }
    return parts.join(blank);
}

QString TlvxDataContactForm::textInputHtml(const FormFieldItem &field,
                                           const ContactFormFieldTexts &texts) const
{
    // A maximum of 0 would make a field nobody can type in: such a field has no limit.
    const QString maxLength = field.maxChar() > 0
                                  ? QStringLiteral(" maxlength=\"%1\"").arg(field.maxChar())
                                  : QString();
    // All five values go in with one arg() call, so a "%3" typed in the default value stays text.
    return QStringLiteral("<div><input name=\"%1\" type=\"text\" value=\"%2\"%3 class=\"%4\" "
                          "style=\"%5\"/></div>")
        .arg(fieldName(texts.currentIndex, texts.elementId), texts.defaultValue(texts.currentIndex),
             maxLength, texts.fieldParams, inputStyle(field));
}

QString TlvxDataContactForm::textAreaHtml(HTMLElementTemplateContext *ctx,
                                          const FormFieldItem &field,
                                          const ContactFormFieldTexts &texts) const
{
    // The default text stands between the tags, as a textarea has no value attribute. The
    // surrounding part adds the margin of 3 that fieldTextStyle gives to controls.
    const QString area
        = QStringLiteral("<textarea name=\"%1\" rows=\"1\" cols=\"1\" onfocus=\"%2\" "
                         "onblur=\"%3\" class=\"%4\" style=\"%5\">%6</textarea>")
              .arg(fieldName(texts.currentIndex, texts.elementId),
                   QStringLiteral("this.focused=true;"), QStringLiteral("this.focused=false;"),
                   texts.fieldParams, inputStyle(field), texts.defaultValue(texts.currentIndex));
    return fieldPartHtml(ctx, field, texts, area, true);
}

QString TlvxDataContactForm::listHtml(HTMLElementTemplateContext *ctx, const FormFieldItem &field,
                                      const ContactFormFieldTexts &texts) const
{
    const QString selected = texts.defaultValue(texts.currentIndex);
    QString options;
    // The placeholder with an empty value keeps the first real choice from being preselected when
    // there is no default.
    if (selected.isEmpty())
        options += QStringLiteral("<option value=\"\" >...</option>");
    const QStringList choices = fieldChoices(texts.value(texts.currentIndex));
    // A choice serves as both posted value and visible text, and is marked when it equals the
    // default exactly, upper and lower case included.
    for (const QString &choice : choices)
        options += QStringLiteral("<option value=\"%1\" %2>%1</option>")
                       .arg(choice, choice == selected ? QStringLiteral("selected=\"selected\"")
                                                       : QString());
    const QString list = QStringLiteral("<select name=\"%1\" class=\"%2\" style=\"%3\">%4</select>")
                             .arg(fieldName(texts.currentIndex, texts.elementId), texts.fieldParams,
                                  inputStyle(field), options);
    return fieldPartHtml(ctx, field, texts, list, true);
}

QString TlvxDataContactForm::checkBoxesHtml(HTMLElementTemplateContext *ctx,
                                            const FormFieldItem &field,
                                            const ContactFormFieldTexts &texts) const
{
    const QString name = fieldName(texts.currentIndex, texts.elementId);
    // Asked for as a label, with control false, to obtain the font CSS for the texts beside the
    // boxes; the part around them is written with control true and has none.
    const QString textStyle = fieldTextStyle(ctx, field, texts, false);
    QStringList boxes;
    const QStringList choices = fieldChoices(texts.value(texts.currentIndex));
    // The boxes of one field share its name and differ by value; each stands on a line of its own,
    // matching the height per choice in fieldBoxHeight.
    for (const QString &choice : choices)
        boxes.append(QStringLiteral("<input name=\"%1\" type=\"checkbox\" value=\"%2\" "
                                    "style=\"%3\" /><span style=\"vertical-align: top; %4\"> "
                                    "%2</span>")
                         .arg(name, choice, inputStyle(field), textStyle));
    return fieldPartHtml(ctx, field, texts, boxes.join(QStringLiteral("<br />")), true);
}

QString TlvxDataContactForm::fieldNumberHtml(const ContactFormFieldTexts &texts) const
{
    // No top is given, so the badge stays at the height where it occurs in the flow, the upper
    // edge of its field box. An inner width of 390 places it from 350 to 380.
    const QString style
        = QStringList{QStringLiteral("position: absolute;"),
                      QStringLiteral("text-align: center;"),
                      pixels(QStringLiteral("left"), innerRect().width() - 40),
                      pixels(QStringLiteral("width"), 30),
                      pixels(QStringLiteral("height"), 14),
                      pixels(QStringLiteral("font-size"), 12),
                      QStringLiteral("color: %1;").arg(HtmlUtil::cssColor(Qt::black)),
                      QStringLiteral("background-color: %1;")
                          .arg(HtmlUtil::cssColor(QColor(180, 180, 180))),
                      HtmlUtil::cssBorder(1, Qt::black),
                      HtmlUtil::cssBorderRadius(3)}
              .join(blank);
    // Counts from 1, while the index in the posted name counts from 0.
    return QStringLiteral("<div style=\"%1\">%2</div>")
        .arg(style, QString::number(texts.currentIndex + 1));
}
