/*
 * Offers a text field for a video's code and a red notice below it when the code can't be used.
 * Each change of the text runs showCodeState, which asks TlvxDataVideoV4 whether it understands
 * the code and shows or hides the notice. initMapProperties binds the field to the component's
 * stored code.
 */
#include "components/media/editor/InspectorVideo_general.h"

#include "components/media/TlvxDataVideoV4.h"
#include "components/media/editor/TlvxModuleVideo.h"
#include "editor/WysiwygPropertiesManager.h"
#include "widgets/HTMLSyntaxHighlighter.h"
#include "widgets/PlainTextHighlighter.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

InspectorVideo_general::InspectorVideo_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("inspect_video_generalClass"));
    resize(279, 343);
    setStyleSheet(QStringLiteral("*{font-size:11px}"));
    setWindowTitle(
        QCoreApplication::translate("inspect_video_generalClass", "inspect_video_generalClass"));
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(9);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *label_6 = new QLabel(QCoreApplication::translate("inspect_video_generalClass",
                                                           "Paste below the code of your video"),
                               this);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_6->setWordWrap(true);
    verticalLayout->addWidget(label_6);
    edit_online_code = new PlainTextHighlighter(this);
    edit_online_code->setObjectName(QStringLiteral("edit_online_code"));
    edit_online_code->setMinimumSize(0, 320);
    edit_online_code->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit_online_code->setTabStopDistance(40);
    verticalLayout->addWidget(edit_online_code);
    HTMLSyntaxHighlighter::attachTo(QStringLiteral("html"), edit_online_code);
    m_codeState = new QLabel(notUnderstoodText(), this);
    m_codeState->setObjectName(QStringLiteral("lCodeNotUnderstood"));
    m_codeState->setWordWrap(true);
    m_codeState->setStyleSheet(QStringLiteral("*{color:#b00000}"));
    // Starts hidden: no textChanged has arrived yet, so the code has not been judged.
    m_codeState->hide();
    verticalLayout->addWidget(m_codeState);
    // textChanged also fires when the program sets the text, so the notice follows a newly loaded
    // component as well as typing.
    connect(edit_online_code, &QPlainTextEdit::textChanged, this,
            &InspectorVideo_general::showCodeState);
}

QString InspectorVideo_general::notUnderstoodText()
{
    // Translated under the class's own context, unlike the label in the constructor, which names
    // its context explicitly.
    return tr("This code is not understood: paste a YouTube address or the embed code of a "
              "video. Until then the page shows nothing here.");
}

void InspectorVideo_general::showCodeState()
{
    // Judges the whole text afresh, keeping no state between calls; the stored code is not
    // altered, so a text that is not understood stays in the field.
    m_codeState->setVisible(!TlvxDataVideoV4::isUnderstoodCode(edit_online_code->toPlainText()));
}

void InspectorVideo_general::initMapProperties(WysiwygDataGeneric *data,
                                               WysiwygModuleGeneric *module)
{
    auto *video = dynamic_cast<TlvxDataVideoV4 *>(data);
    if (!video || !dynamic_cast<TlvxModuleVideo *>(module))
        return;
    // Takes the address of the component's own field, so onlineCodeField() has to return a
    // reference that outlives the binding.
    propertiesManager()->addPlainTextEdit(edit_online_code, &video->onlineCodeField());
}
