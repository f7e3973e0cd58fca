#include "widgets/HelpTopic.h"

namespace {

std::function<bool(const QString &)> topicOpener;

} // namespace

void HelpTopic::setOpener(std::function<bool(const QString &)> opener)
{
    topicOpener = std::move(opener);
}

bool HelpTopic::show(const QString &topic)
{
    return topicOpener ? topicOpener(topic) : false;
}

QStringList HelpTopic::allTopics()
{
    return {contents, preferences, publishing,  publishingWithKnownHost,
            database, mail,        shopOptions, productExport};
}
