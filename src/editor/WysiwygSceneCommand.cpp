/*
 * Keeps the scene an undo command works on and builds the component part of its text from a list
 * of names.
 */
#include "editor/WysiwygSceneCommand.h"

#include "editor/WysiwygScene.h"

WysiwygSceneCommand::WysiwygSceneCommand(WysiwygScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_scene(scene)
{}

QString WysiwygSceneCommand::describeComponents(const QStringList &names)
{
    QStringList unique;
    for (const QString &name : names) {
        if (!unique.contains(name))
            unique.append(name);
    }
    if (names.size() == 1)
        return unique.join(QLatin1Char(','));
    // The number counts repeats, while the brackets show a name once, in first-seen order: Text,
    // Text, Image gives "3 elements (Text,Image)" untranslated.
    if (unique.size() < 4)
        return WysiwygScene::tr("%1 elements (%2)")
            .arg(names.size())
            .arg(unique.join(QLatin1Char(',')));
    return WysiwygScene::tr("%1 elements (%2)")
        .arg(names.size())
        .arg(unique.mid(0, 4).join(QLatin1Char(',')) + QStringLiteral("..."));
}
