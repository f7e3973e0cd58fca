/*
 * Builds the PHP text of a script that mails a form: head writes the helper functions and the
 * early refusals, fieldLines adds the lines of one field, and tail checks, sends and answers. The
 * parts work together through PHP variables: head sets $text, $reply_to, $b_have_info and
 * $b_missing, the field lines fill them and tail reads them, so the three must stay in this order.
 */
#include "components/forms/FormMailScript.h"

#include "components/forms/FormFieldItem.h"
#include "generation/sitefiles/PhpText.h"

#include <QRegularExpression>

namespace {

// A text of the form as a PHP literal; double quotes become apostrophes, as the mails have
// always shown them.
QString textLiteral(const QString &text)
{
    QString shown = text;
    return PhpText::literal(shown.replace(QLatin1Char('"'), QLatin1Char('\'')));
}

// A text that goes into a mail header (the recipient) as a PHP literal, without line breaks.
QString headerLiteral(const QString &text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]"));
    QString line = text;
    return PhpText::literal(line.remove(lineBreaks));
}

// Used for the declared list as well as for the cut in the field's own lines, so that both work
// with the same limit; zero or less takes the default.
int maxCharOf(const FormMailScript::Field &field)
{
    return field.maxChar > 0 ? field.maxChar : FormMailScript::defaultMaxChar;
}

bool postsValue(const FormMailScript::Field &field)
{
    return field.part == FormMailScript::FieldMail::Value
           || field.part == FormMailScript::FieldMail::LabelAndValue;
}

// The functions of the script, the refusal of anything but a post of the site's page in the
// form's fields (the site's shared rule), and the variables the field lines fill. The refusals'
// texts are message keys of the site's messages.
QString head(const QList<FormMailScript::Field> &fields, const QString &language)
{
    // Each entry ends in a comma, the last too, which a PHP array accepts.
    QString declared;
    for (const FormMailScript::Field &field : fields) {
        if (postsValue(field))
            declared += PhpText::literal(field.postedName) + QStringLiteral("=>")
                        + QString::number(maxCharOf(field)) + QLatin1Char(',');
    }
    // The order of the guards matters. The message array exists, empty, before the first refusal,
    // because vqFormRefuse reads it and shows the plain key while vq_message is not defined. The
    // includes are silenced, so missing files show only in the function_exists test, which answers
    // 503. The messages of the language are loaded after that and before the posted fields are
    // judged.
    return QStringLiteral(
               "<?php\n"
               "header('Content-Type: application/json; charset=utf-8');\n"
               "function vqFormReply($res,$message_error){\n"
               "echo json_encode(array('success'=>($res==true),'error'=>(string)$message_error),"
               "JSON_INVALID_UTF8_SUBSTITUTE);\n"
               "exit;\n"
               "}\n"
               "function vqFormRefuse($status,$message){\n"
               "global $vqFormMessages;\n"
               "http_response_code($status);\n"
               "vqFormReply(false,function_exists('vq_message')?vq_message($vqFormMessages,"
               "$message):$message);\n"
               "}\n"
               "function vqFormValue($value,$max){\n"
               "if (!is_string($value)) return '';\n"
               "if (preg_match('/^.{0,'.$max.'}/su',$value,$cut)===1) return $cut[0];\n"
               "return substr($value,0,$max);\n"
               "}\n"
               "function vqFormMailText($value){\n"
               "return $value==='' ? '' : '  '.vq_mail_text($value,true);\n"
               "}\n"
               "function vqFormReplyTo($value){\n"
               "if (preg_match('/[\\r\\n]/',$value)) return '';\n"
               "$address=trim($value);\n"
               "return filter_var($address,FILTER_VALIDATE_EMAIL)?$address:'';\n"
               "}\n"
               "function vqFormRecipientValid($to){\n"
               "if ($to==='') return true;\n"
               "foreach (explode(',',$to) as $address){\n"
               "if (!filter_var(trim($address),FILTER_VALIDATE_EMAIL)) return false;\n"
               "}\n"
               "return true;\n"
               "}\n"
               "$vqFormMessages=array();\n"
               "if (!isset($_SERVER['REQUEST_METHOD']) || $_SERVER['REQUEST_METHOD']!=='POST'){\n"
               "header('Allow: POST');\n"
               "vqFormRefuse(405,'Method not allowed');\n"
               "}\n"
               "@include_once(__DIR__.'/vqCommonFunction.php');\n"
               "@include_once(__DIR__.'/vqErrorFunction.php');\n"
               "@include_once(__DIR__.'/vqStaticFunction.php');\n"
               "if (!function_exists('vqSendMail') || !function_exists('vq_form_post_refusal')) "
               "vqFormRefuse(503,'The site cannot send messages at the moment. Please try "
               "again later.');\n"
               "$vqFormMessages=vq_form_messages(")
           + PhpText::literal(language)
           + QStringLiteral(");\n"
                            "// The fields the form declares, with the characters each may hold.\n"
                            "$vqFormRefusal=vq_form_post_refusal(array(")
           + declared
           + QStringLiteral("));\n"
                            "if ($vqFormRefusal!==null) "
                            "vqFormRefuse($vqFormRefusal[0],$vqFormRefusal[1]);\n"
                            "$reply_to='';\n"
                            "$text='';\n"
                            "$b_have_info=false;\n"
                            "$b_missing=false;\n");
}

// Only fields whose value is mailed go on to the tests behind the switch, so only they can count
// as filled in, as missing or as the reply address.
QString fieldLines(const QString &variable, const FormMailScript::Field &field)
{
    using FormMailScript::FieldMail;
    // A parameter that is no string becomes an empty text, and a longer one is cut to its limit in
    // characters, or in bytes when it is not valid UTF-8: with a limit of 3, Hello becomes Hel.
    QString lines
        = variable + QStringLiteral("= vqRetrievePostParameter(")
          + PhpText::literal(field.postedName) + QStringLiteral(");\n")
          + QStringLiteral("%1=vqFormValue(%1,%2);\n").arg(variable).arg(maxCharOf(field));
    switch (field.part) {
    case FieldMail::Text:
        return lines + QStringLiteral("$text.= ") + textLiteral(field.label)
               + QStringLiteral(".\"\\n\\n\";\n");
    case FieldMail::Value:
        lines += QStringLiteral("$text.= vqFormMailText(%1).\"\\n\\n\";\n").arg(variable);
        break;
    case FieldMail::LabelAndValue:
        // The label is joined on with + and only the last piece goes through arg, so a %1 typed in
        // a label stays as it is.
        lines += QStringLiteral("$text.= ") + textLiteral(field.label)
                 + QStringLiteral(".\"\\n\".vqFormMailText(%1).\"\\n\\n\";\n").arg(variable);
        break;
    case FieldMail::Nothing:
        return lines;
    }
    // The length is tested and not the truth value, because PHP takes the text 0 as false. A
    // single blank counts as filled in here, yet fails the mandatory test below, which trims.
    lines += QStringLiteral("if (($b_have_info==false) && (strlen(%1)>0)) $b_have_info=true;\n")
                 .arg(variable);
    if (field.mandatory)
        lines += QStringLiteral("if (trim(%1)==='') $b_missing=true;\n").arg(variable);
    // An empty field leaves an earlier reply address alone; a filled one replaces it, with an
    // empty text when it holds a line break or is no valid address.
    if (field.replyTo)
        lines += QStringLiteral("if (strlen(%1)>0){\n"
                                "$reply_to=vqFormReplyTo(%1);\n"
                                "}\n")
                     .arg(variable);
    return lines;
}

// Checks the recipient (one address or a comma list), claims the post under the site's rule for
// one connection when something was filled in and every mandatory field is, sends and answers.
QString tail(const QString &recipient, const QString &title)
{
    // The claim comes last before sending, so a post refused for its recipient, for being empty or
    // for a missing field makes none, and a failed sending releases it. Emptiness is tested before
    // the mandatory fields, so a wholly empty form gets the refusal for empty posts. An empty
    // recipient passes the check and is handed to vqSendMail.
    return QStringLiteral("$message_error='';\n"
                          "$res=false;\n"
                          "$destinataire=")
           + headerLiteral(recipient) + QStringLiteral(";\n$title=")
           + headerLiteral(QString(title).replace(QLatin1Char('"'), QLatin1Char('\'')))
           + QStringLiteral(
               ";\n"
               "if (!vqFormRecipientValid($destinataire)) "
               "vqFormRefuse(503,VQ_FORM_REFUSED_UNAVAILABLE);\n"
               "if (!$b_have_info) vqFormRefuse(400,VQ_FORM_REFUSED_EMPTY);\n"
               "if ($b_missing) vqFormRefuse(400,VQ_FORM_REFUSED_MANDATORY);\n"
               "$vqFormClaim=vq_claim_post(VQ_FORM_POSTS_STORE);\n"
               "if ($vqFormClaim==='limit') vqFormRefuse(429,VQ_FORM_REFUSED_LIMIT);\n"
               "if ($vqFormClaim!=='mail') vqFormRefuse(503,VQ_FORM_REFUSED_UNAVAILABLE);\n"
               "$res = vqSendMail($destinataire, $title,$text,$reply_to);\n"
               "if (!$res){\n"
               "vq_release_post(VQ_FORM_POSTS_STORE);\n"
               "vqFormRefuse(503,VQ_FORM_REFUSED_UNAVAILABLE);\n"
               "}\n"
               "vqFormReply(true,'');\n"
               "?>\n");
}

} // namespace

// A text area is mailed without its label, while text, list and e-mail fields carry theirs; an
// unknown type adds nothing to the mail.
FormMailScript::FieldMail FormMailScript::partOf(int fieldType, bool checkBoxesMailed)
{
    switch (fieldType) {
    case FormFieldItem::Label:
        return FieldMail::Text;
    case FormFieldItem::TextArea:
        return FieldMail::Value;
    case FormFieldItem::Text:
    case FormFieldItem::List:
    case FormFieldItem::Email:
        return FieldMail::LabelAndValue;
    case FormFieldItem::CheckBox:
        return checkBoxesMailed ? FieldMail::LabelAndValue : FieldMail::Nothing;
    default:
        return FieldMail::Nothing;
    }
}

QString FormMailScript::script(const QList<Field> &fields, const QString &recipient,
                               const QString &title, const QString &language)
{
    QString text = head(fields, language);
    // The variables are numbered by position, $vq_form0 first, so they are valid PHP names
    // whatever the posted names hold; the list's order is the order of the mail.
    for (int i = 0; i < fields.size(); ++i)
        text += fieldLines(QStringLiteral("$vq_form%1").arg(i), fields.at(i));
    return text + tail(recipient, title);
}
