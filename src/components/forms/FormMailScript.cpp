#include "components/forms/FormMailScript.h"

#include "components/forms/FormFieldItem.h"
#include "generation/sitefiles/PhpText.h"

#include <QRegularExpression>

QString FormMailScript::textLiteral(const QString &text)
{
    QString shown = text;
    return PhpText::literal(shown.replace(QLatin1Char('"'), QLatin1Char('\'')));
}

QString FormMailScript::headerLiteral(const QString &text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]"));
    QString line = text;
    return PhpText::literal(line.remove(lineBreaks));
}

QString FormMailScript::head()
{
    return QStringLiteral(
        "<?php\n"
        "header('Content-Type: application/json; charset=utf-8');\n"
        "include_once('vqCommonFunction.php');\n"
        "include_once('vqErrorFunction.php');\n"
        "function vqFormReply($res,$message_error){\n"
        "echo json_encode(array('success'=>($res==true),'error'=>(string)$message_error),"
        "JSON_INVALID_UTF8_SUBSTITUTE);\n"
        "exit;\n"
        "}\n"
        "function vqFormValue($value,$max){\n"
        "if (!is_string($value)) return '';\n"
        "if ($max<=0) $max=5000;\n"
        "if (preg_match('/^.{0,'.$max.'}/su',$value,$cut)===1) return $cut[0];\n"
        "return substr($value,0,$max);\n"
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
        "if (!isset($_SERVER['REQUEST_METHOD']) || $_SERVER['REQUEST_METHOD']!=='POST'){\n"
        "http_response_code(405);\n"
        "header('Allow: POST');\n"
        "vqFormReply(false,'Method not allowed');\n"
        "}\n"
        "$reply_to='';\n"
        "$text='';\n"
        "$b_have_info=false;\n"
        "$b_missing=false;\n");
}

QString FormMailScript::valueLine(const QString &variable, int maxChar)
{
    return QStringLiteral("%1=vqFormValue(%1,%2);\n").arg(variable).arg(maxChar);
}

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

QString FormMailScript::fieldLines(const QString &variable, const QString &postedName,
                                   FieldMail part, const QString &label, int maxChar,
                                   bool mandatory)
{
    QString lines = variable + QStringLiteral("= vqRetrievePostParameter(")
                    + PhpText::literal(postedName) + QStringLiteral(");\n")
                    + valueLine(variable, maxChar);
    switch (part) {
    case FieldMail::Text:
        return lines + QStringLiteral("$text.= ") + textLiteral(label)
               + QStringLiteral(".\"\\n\\n\";\n");
    case FieldMail::Value:
        lines += QStringLiteral("$text.= ") + variable + QStringLiteral(".\"\\n\\n\";\n");
        break;
    case FieldMail::LabelAndValue:
        lines += QStringLiteral("$text.= ") + textLiteral(label) + QStringLiteral(".\"\\n\".")
                 + variable + QStringLiteral(".\"\\n\\n\";\n");
        break;
    case FieldMail::Nothing:
        return lines;
    }
    lines += haveInfoLine(variable);
    if (mandatory)
        lines += mandatoryLine(variable);
    return lines;
}

QString FormMailScript::mandatoryLine(const QString &variable)
{
    return QStringLiteral("if (trim(%1)==='') $b_missing=true;\n").arg(variable);
}

QString FormMailScript::haveInfoLine(const QString &variable)
{
    return QStringLiteral("if (($b_have_info==false) && (strlen(%1)>0)) $b_have_info=true;\n")
        .arg(variable);
}

QString FormMailScript::replyToLines(const QString &variable)
{
    return QStringLiteral("if (strlen(%1)>0){\n"
                          "$reply_to=vqFormReplyTo(%1);\n"
                          "}\n")
        .arg(variable);
}

QString FormMailScript::tail(const QString &recipient, const QString &title)
{
    return QStringLiteral("$message_error='';\n"
                          "$res=false;\n"
                          "$destinataire=")
           + headerLiteral(recipient) + QStringLiteral(";\n$title=")
           + headerLiteral(QString(title).replace(QLatin1Char('"'), QLatin1Char('\'')))
           + QStringLiteral(
               ";\n"
               "if (!vqFormRecipientValid($destinataire)) vqFormReply(false,'Invalid recipient');\n"
               "if (!$b_have_info) vqFormReply(false,'Nothing to send');\n"
               "if ($b_missing) vqFormReply(false,'Missing mandatory field');\n"
               "$res = vqSendMail($destinataire, $title,$text,$reply_to);\n"
               "$message_error=vqGetError();\n"
               "if (($res==true) && isset($vqErrorPhpMailReporting) && "
               "($vqErrorPhpMailReporting==1)) $message_error='';\n"
               "vqFormReply($res,$message_error);\n"
               "?>\n");
}
