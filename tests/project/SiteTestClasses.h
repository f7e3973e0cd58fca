#pragma once

// Components, site files and fixture sites of the tests of the open site.

#include "ProjectTestClasses.h"

#include "TestEnvironment.h"
#include "core/util/FileSystemUtil.h"
#include "project/HyperLink.h"
#include "project/SynchronizedContainer.h"
#include "project/WebProject.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A component holding one link.
class TestLinkHolder : public XmlMapping, public ResourceOperationTarget
{
public:
    QString className() const override { return QStringLiteral("TestLinkHolder"); }
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        xmlMap(ctx, QStringLiteral("link"), link);
    }
    void applyResourceOperation(ResourceReferenceOperation *op) override
    {
        op->processLink(&link, op->currentPageName());
    }

    HyperLink link;
};

// A generated site file registered under a real published name, with a settable format version.
class TestSiteFile : public SynchronizedContainer
{
public:
    explicit TestSiteFile(const QString &name, int current = 0)
        : m_current(current)
    {
        setFileName(name);
    }
    int currentVersion() const override { return m_current; }
    bool buildFile(GlobalHTMLGenerationContext *, const QString &) override { return true; }

private:
    int m_current;
};

inline void registerSiteTestClasses()
{
    registerProjectTestClasses();
    XmlMappingRegistration::add<TestLinkHolder>(QStringLiteral("TestLinkHolder"));
}

// The published names of the site files, in registry (key) order.
inline QStringList siteFileNames()
{
    return {"_.config.php",
            "_.htVqGlobalFunction.php",
            "_.htaccess",
            "_.htpassword",
            "robots.txt",
            "vq-ps-style-customization.js",
            "vqCommonFunction.php",
            "vq_common_messages.js",
            "vq_global_market_stock.js",
            "vq_global_style.css",
            "vq_market_print_form.php",
            "vq_site_global_settings.js"};
}

inline void registerSiteFiles(WebProject &project, int version = 0)
{
    for (const QString &name : siteFileNames())
        project.registerSiteFile(new TestSiteFile(name, version));
}

// The fixture sites copied into a temporary folder: u/web_sites/site_1 (pages 0.wpml home,
// 1.wpml and 3.wpml on template 0.wtml), u/web_sites/old_site (saved by an older version) and
// donor/ (resources of another site).
class FixtureSites
{
public:
    FixtureSites()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(FileSystemUtil::copyFolder(TestEnvironment::fixture("open_site"), m_dir.path()));
        const QString projectFile = site() + "web_project.xml";
        QFile file(projectFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray content = file.readAll();
        file.close();
        content.replace("@version@", WebProject::applicationVersionText().toUtf8());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QString root() const { return m_dir.path() + '/'; }
    QString site() const { return root() + "u/web_sites/site_1/"; }
    QString oldSite() const { return root() + "u/web_sites/old_site/"; }
    QString donor() const { return root() + "donor/resources/"; }

private:
    QTemporaryDir m_dir;
};

inline QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Names of the child elements of the root of an XML file, in order.
inline QStringList rootChildren(const QString &path)
{
    QDomDocument document;
    document.setContent(fileContent(path));
    QStringList names;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        names.append(e.tagName());
    return names;
}
