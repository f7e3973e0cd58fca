#pragma once

#include "TestEnvironment.h"
#include "TestFiles.h"
#include "core/util/DebugWidget.h"
#include "core/util/FileSystemUtil.h"
#include "project/WebProject.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

// A fixture site copied into a temporary folder. The older-format one (tests/fixtures/legacy/site):
// web_pages/0.wpml holds one component of every older class, resources/images/pic.png is an
// 800 x 600 picture and the files folder holds map.pdf. The oldest-format one
// (tests/fixtures/oldest/site) has the same resources.
class LegacySite
{
public:
    explicit LegacySite(const QString &fixture = QStringLiteral("legacy/site"))
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(FileSystemUtil::copyFolder(TestEnvironment::fixture(fixture), path()));
        QFile file(path() + "web_project.xml");
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray content = file.readAll();
        content.replace("@version@", WebProject::applicationVersionText().toUtf8());
        QVERIFY(file.seek(0) && file.resize(0));
        QVERIFY(file.write(content) == content.size());
    }

    QString path() const { return m_dir.path() + "/"; }
    QString pagePath(const QString &name) const { return path() + "web_pages/" + name; }

private:
    QTemporaryDir m_dir;
};

inline QString debugViewText()
{
    const auto *log = DebugWidget::instance()->findChild<QPlainTextEdit *>("pteLog");
    return log ? log->toPlainText() : QString();
}

inline QStringList componentClasses(const QList<XmlMapping *> &components)
{
    QStringList names;
    for (const XmlMapping *component : components)
        names.append(component->className());
    return names;
}
