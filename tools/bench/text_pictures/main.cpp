// The text pictures of a generation, drawn once and then found unchanged: a page of 100 text
// components shown as pictures is generated twice with the same synchronisation state. Prints
// both pass times and second / first; the first pass draws and writes every picture, the second
// only lists them, so the ratio shows whether unchanged pictures are drawn again.
//
//     bench_text_pictures <generation fixture site>

#include "../common/TimedGeneration.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "core/util/FileSystemUtil.h"
#include "project/MultilanguageSupport.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "registration/ClassRegistration.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int textCount = 100;

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

// Writes the page of texts; an error text when it could not be written.
QString writePage(WebProject *project)
{
    WebPageData page(project, QStringLiteral("0.wpml"));
    MultilanguageSupport languages;
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    for (int i = 0; i < textCount; ++i) {
        auto *text = new TlvxDataRichText;
        text->newUnid();
        text->geometry().setPos(QPoint(20 + (i % 4) * 220, 20 + (i / 4) * 110));
        text->setSize(QSize(200, 100));
        text->setDisplayTextAsImage(true);
        text->languageData(QStringLiteral("en"), true)
            ->setText(QStringLiteral("<vq_text_04><f=DejaVu%20Sans s=14.00 c=#203040 >Text %1 "
                                     "with a few words drawn as a picture, underlined "
                                     "<f=DejaVu%20Sans s=14.00 u=1 c=#203040 >gjpq")
                          .arg(i));
        // As the editor leaves a text shown as a picture: its picture named, with an id.
        ResourceReferenceOperation reset(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
        text->applyResourceOperation(&reset);
        page.components().append(text);
    }
    QString error;
    if (!page.save(&error) && error.isEmpty())
        error = QStringLiteral("the page file could not be written");
    return error;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        print(QStringLiteral("usage: bench_text_pictures <generation fixture site>"));
        return 3;
    }
    registerClassesAndServices();

    QTemporaryDir dir;
    const QString site = dir.path() + QStringLiteral("/site/");
    const QString work = dir.path() + QStringLiteral("/$distant/");
    QDir().mkpath(work);
    if (!FileSystemUtil::copyFolder(app.arguments().at(1), site)) {
        print(QStringLiteral("cannot copy the site"));
        return 1;
    }
    WebProject project;
    WebProject::setCurrentProject(&project);
    if (!project.open(site)) {
        print(QStringLiteral("cannot open the site: %1").arg(project.lastError()));
        return 1;
    }
    const QString error = writePage(&project);
    if (!error.isEmpty()) {
        print(QStringLiteral("cannot write the page: %1").arg(error));
        return 1;
    }
    project.removeCachedPage(QStringLiteral("0.wpml"));

    const qint64 first = timedGeneration(&project, work);
    const qint64 second = timedGeneration(&project, work);
    const int pictures = QDir(work).entryList({QStringLiteral("vq_*_text.png")}).size();
    if (first < 0 || second < 0 || pictures != textCount) {
        print(QStringLiteral("generation failed (%1 pictures)").arg(pictures));
        return 1;
    }
    print(QStringLiteral("pictures: %1").arg(pictures));
    print(QStringLiteral("first pass: %1 ms, second pass: %2 ms").arg(first).arg(second));
    print(QStringLiteral("second / first: %1")
              .arg(double(second) / double(qMax<qint64>(first, 1)), 0, 'f', 3));
    return 0;
}
