// The attachment archives: what goes in, in which order, and the size limit.
// Archives are read back with Python's zipfile (an independent reader) and
// tested with unzip -t.
#include "logmasking.h"
#include "logscanner.h"
#include "mimemessage.h"
#include "mimetext.h"
#include "reportcomposer.h"
#include "reportpackaging.h"
#include "testsupport.h"
#include "zipstreamwriter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString entryLine(const QString &name, const QByteArray &content)
{
    return QStringLiteral("%1 %2 %3").arg(name).arg(content.size()).arg(
        QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex()));
}

QStringList entryNames(const QString &archive)
{
    QStringList names;
    for (const QString &line : TestSupport::zipEntries(archive))
        names.append(line.section(QLatin1Char(' '), 0, 0));
    return names;
}

// The entry's modification time as Python's zipfile reads it.
QString entryTime(const QString &archive, int index)
{
    QByteArray out;
    TestSupport::runProgram(QStringLiteral("/usr/bin/python3"),
                            {QStringLiteral("-c"), QStringLiteral("import sys, zipfile\nprint('%04d-%02d-%02d %02d:%02d:%02d' % "
                                                                  "zipfile.ZipFile(sys.argv[1]).infolist()[int(sys.argv[2])].date_time)"),
                             archive, QString::number(index)}, &out);
    return QString::fromUtf8(out).trimmed();
}

bool unzipTest(const QString &archive)
{
    return TestSupport::runProgram(QStringLiteral("unzip"), {QStringLiteral("-tq"), archive}) == 0;
}

// Makes folder/blob.bin such that zipping the folder gives exactly
// targetSize bytes. Random content does not compress, so the archive grows
// with the file almost byte for byte; a few rounds settle the overhead.
bool fillFolderForArchiveSize(const QString &folder, qint64 targetSize)
{
    const QByteArray pool = TestSupport::randomBytes(targetSize, 42);
    const QString probe = folder + QStringLiteral(".probe.zip");
    qint64 fileSize = targetSize - 200;
    for (int round = 0; round < 8; ++round) {
        if (!TestSupport::writeFile(folder + QStringLiteral("/blob.bin"), pool.left(int(fileSize))))
            return false;
        if (!ReportPackaging::zipFolder(probe, folder))
            return false;
        const qint64 archiveSize = QFileInfo(probe).size();
        if (archiveSize == targetSize) {
            QFile::remove(probe);
            return true;
        }
        fileSize += targetSize - archiveSize;
    }
    return false;
}

} // namespace

class TestReportPackaging : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void zipFolderTakesDirectFilesOnly();
    void zipFolderMissingFolder();
    void zipFilesKeepsOrderAndLeavesOutUnreadable();
    void entryRoundTrip_data();
    void entryRoundTrip();
    void entriesPastThe32BitEdgeAreLeftOut();
    void packLogs_data();
    void packLogs();
    void fixedOrder();
    void screenshotsNeedAListEntry_data();
    void screenshotsNeedAListEntry();
    void sizeLimit_data();
    void sizeLimit();
    void limitComparison_data();
    void limitComparison();
    void maskLine_data();
    void maskLine();
    void maskStreamKeepsLineEndsAndLongLines();
    void logArchiveUnchangedUnlessAsked_data();
    void logArchiveUnchangedUnlessAsked();
    void maskedLogArchive();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_app;
};

void TestReportPackaging::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_app = m_dir->path();
}

void TestReportPackaging::zipFolderTakesDirectFilesOnly()
{
    const QString folder = m_app + QStringLiteral("/parvane_db");
    const QByteArray a = TestSupport::randomBytes(70000, 1);
    const QByteArray b("second file, compressible compressible compressible");
    QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/a.db"), a));
    QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/b.txt"), b));
    QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/.hidden"), "h"));
    QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/sub/inner.db"), "inner"));
    QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/empty.db"), QByteArray()));
    QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/private.txt"), "not to be mailed"));
    if (TestSupport::FollowedLinks)
        QVERIFY(QFile::link(m_app + QStringLiteral("/private.txt"), folder + QStringLiteral("/private.db")));

    const QString archive = m_app + QStringLiteral("/parvane_db.zip");
    QVERIFY(ReportPackaging::zipFolder(archive, folder));
    QVERIFY(unzipTest(archive));
    QStringList entries = TestSupport::zipEntries(archive);
    entries.sort();
    QStringList expected{entryLine(QStringLiteral("a.db"), a), entryLine(QStringLiteral("b.txt"), b),
                         entryLine(QStringLiteral("empty.db"), QByteArray())};
    expected.sort();
    QCOMPARE(entries, expected);

    // A second run replaces the archive.
    QVERIFY(QFile::remove(folder + QStringLiteral("/a.db")));
    QVERIFY(ReportPackaging::zipFolder(archive, folder));
    QCOMPARE(entryNames(archive).size(), 2);
}

void TestReportPackaging::zipFolderMissingFolder()
{
    QVERIFY(!ReportPackaging::zipFolder(m_app + QStringLiteral("/x.zip"), m_app + QStringLiteral("/absent")));
}

void TestReportPackaging::zipFilesKeepsOrderAndLeavesOutUnreadable()
{
    QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/d1/z.log"), "zzz"));
    QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/d2/a.log"), "a"));
    QFile big(m_app + QStringLiteral("/big.log")); // sparse: over what a QByteArray holds, and 3 bytes in 32 bits
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize((1LL << 32) + 3));
    const QString archive = m_app + QStringLiteral("/out.zip");
    QVERIFY(ReportPackaging::zipFiles(archive, {m_app + QStringLiteral("/d1/z.log"),
                                                m_app + QStringLiteral("/missing.log"), big.fileName(),
                                                m_app + QStringLiteral("/d2/a.log")}));
    QCOMPARE(TestSupport::zipEntries(archive),
             (QStringList{entryLine(QStringLiteral("z.log"), "zzz"),
                          entryLine(QStringLiteral("a.log"), "a")}));
    QVERIFY(!ReportPackaging::zipFiles(m_app + QStringLiteral("/no/such/dir/out.zip"), {}));
}

void TestReportPackaging::entryRoundTrip_data()
{
    QTest::addColumn<QString>("source"); // absolute, or a name made in the test folder
    QTest::addColumn<QByteArray>("content"); // null: not made
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<QString>("dosTime"); // empty: left out

    const QDateTime when(QDate(2001, 2, 3), QTime(4, 5, 7));
    const QString stored = QStringLiteral("2001-02-03 04:05:06"); // two-second steps
    QTest::newRow("empty") << QStringLiteral("empty.db") << QByteArray("") << when << stored;
    QTest::newRow("small-text") << QStringLiteral("notes.txt") << QByteArray("one line\n") << when << stored;
    QTest::newRow("incompressible-several-chunks") << QStringLiteral("random.bin") << TestSupport::randomBytes(600000, 3) << when << stored;
    QTest::newRow("non-ascii-name") << QStringLiteral("Pr\u00fcfung \u65e5\u5fd7.log") << QByteArray("x") << when << stored;
    QTest::newRow("before-1980") << QStringLiteral("old.log") << QByteArray("x") << QDateTime(QDate(1975, 5, 5), QTime(5, 5))
                                 << QStringLiteral("1980-01-01 00:00:00");
    QTest::newRow("gone") << QStringLiteral("gone.log") << QByteArray() << when << QString();
    QTest::newRow("grows-while-read") << QStringLiteral("/proc/self/status") << QByteArray() << when << QString();
}

void TestReportPackaging::entryRoundTrip()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, content);
    QFETCH(QDateTime, modified);
    QFETCH(QString, dosTime);

    const QString path = source.startsWith(QLatin1Char('/')) ? source : m_app + QStringLiteral("/src/") + source;
    if (!content.isNull()) {
        QVERIFY(TestSupport::writeFile(path, content));
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append) && file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    const QString first = m_app + QStringLiteral("/first.txt");
    const QString last = m_app + QStringLiteral("/last.txt");
    QVERIFY(TestSupport::writeFile(first, "first") && TestSupport::writeFile(last, "last"));
    const QString archive = m_app + QStringLiteral("/out.zip");
    QVERIFY(TestSupport::writeFile(archive, "stale archive of an earlier report"));

    QVERIFY(ReportPackaging::zipFiles(archive, {first, path, last}));
    QVERIFY(unzipTest(archive));
    QStringList expected{entryLine(QStringLiteral("first.txt"), "first"), entryLine(QStringLiteral("last.txt"), "last")};
    if (!dosTime.isEmpty()) {
        expected.insert(1, entryLine(QFileInfo(path).fileName(), content));
        QCOMPARE(entryTime(archive, 1), dosTime);
    } else { // not a byte of a left-out entry stays behind
        QVERIFY(ReportPackaging::zipFiles(m_app + QStringLiteral("/plain.zip"), {first, last}));
        QCOMPARE(TestSupport::readFile(archive), TestSupport::readFile(m_app + QStringLiteral("/plain.zip")));
    }
    QCOMPARE(TestSupport::zipEntries(archive), expected);
}

void TestReportPackaging::entriesPastThe32BitEdgeAreLeftOut()
{
    // The field maximum lowered to 5000 bytes stands in for 4 GiB.
    const QString a = m_app + QStringLiteral("/a.bin"), b = m_app + QStringLiteral("/b.bin");
    const QString zeros = m_app + QStringLiteral("/zeros.bin"), c = m_app + QStringLiteral("/c.txt");
    QVERIFY(TestSupport::writeFile(a, TestSupport::randomBytes(3000, 5)) && TestSupport::writeFile(b, TestSupport::randomBytes(2100, 6)));
    QVERIFY(TestSupport::writeFile(zeros, QByteArray(5001, '\0')) && TestSupport::writeFile(c, "c"));
    const QString archive = m_app + QStringLiteral("/edge.zip");
    ZipStreamWriter writer(archive);
    writer.setFieldMax(5000);
    QVERIFY(writer.addFile(a));
    QVERIFY(!writer.addFile(b)); // would end past the edge, so c's offset would not fit
    QVERIFY(!writer.addFile(zeros)); // its size does not fit, though it deflates to little
    QVERIFY(writer.addFile(c));
    QCOMPARE(writer.commit(), ZipStreamWriter::Outcome::Written);
    QVERIFY(unzipTest(archive));
    QCOMPARE(entryNames(archive), (QStringList{QStringLiteral("a.bin"), QStringLiteral("c.txt")}));
}

void TestReportPackaging::packLogs_data()
{
    QTest::addColumn<bool>("feedbackMode");
    QTest::addColumn<bool>("withDump");
    QTest::addColumn<bool>("withLogFolder");
    QTest::addColumn<QStringList>("attachments");

    const QStringList both{QStringLiteral("/crashcore.zip"), QStringLiteral("/Log/log.zip")};
    QTest::newRow("crash-mode-with-dump") << false << true << true << both;
    QTest::newRow("feedback-mode-ignores-dump") << true << true << true << QStringList{QStringLiteral("/Log/log.zip")};
    QTest::newRow("crash-mode-without-dump") << false << false << true << QStringList{QStringLiteral("/Log/log.zip")};
    QTest::newRow("crash-mode-no-log-folder") << false << true << false << QStringList{QStringLiteral("/crashcore.zip")};
    QTest::newRow("nothing") << true << false << false << QStringList{};
}

void TestReportPackaging::packLogs()
{
    QFETCH(bool, feedbackMode);
    QFETCH(bool, withDump);
    QFETCH(bool, withLogFolder);
    QFETCH(QStringList, attachments);

    const QByteArray dump = TestSupport::randomBytes(5000, 7);
    if (withDump)
        QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/crashcore.dmp"), dump));
    const QString log = m_app + QStringLiteral("/Log");
    if (withLogFolder) {
        QVERIFY(TestSupport::writeFile(log + QStringLiteral("/app.log"), QByteArray(300, 'a')));
        QVERIFY(TestSupport::writeFile(log + QStringLiteral("/feedback.log"), QByteArray(20, 'f')));
        QVERIFY(TestSupport::writeFile(log + QStringLiteral("/.hidden.log"), QByteArray(100, 'h')));
        QVERIFY(TestSupport::writeFile(log + QStringLiteral("/old.log.1"), "old"));
        QVERIFY(TestSupport::writeFile(log + QStringLiteral("/notes.txt"), "notes"));
#ifndef Q_OS_WIN // where it would be app.log itself
        QVERIFY(TestSupport::writeFile(log + QStringLiteral("/app.LOG"), "upper"));
#endif
        QVERIFY(TestSupport::writeFile(log + QStringLiteral("/nested.log/inner.log"), "inner"));
        if (TestSupport::FollowedLinks)
            QVERIFY(QFile::link(log + QStringLiteral("/app.log"), log + QStringLiteral("/link.log")));
    }

    QStringList files;
    ReportPackaging::packLogs(m_app, feedbackMode, files);
    QStringList expected;
    for (const QString &name : attachments)
        expected.append(m_app + name);
    QCOMPARE(files, expected);
    QCOMPARE(QFileInfo::exists(m_app + QStringLiteral("/crashcore.zip")), attachments.contains(QStringLiteral("/crashcore.zip")));

    if (attachments.contains(QStringLiteral("/crashcore.zip")))
        QCOMPARE(TestSupport::zipEntries(m_app + QStringLiteral("/crashcore.zip")), QStringList{entryLine(QStringLiteral("crashcore.dmp"), dump)});
    if (withLogFolder) {
        // Smallest first; hidden files count, links and other suffixes do not.
        QCOMPARE(entryNames(log + QStringLiteral("/log.zip")),
                 (QStringList{QStringLiteral("feedback.log"), QStringLiteral(".hidden.log"), QStringLiteral("app.log")}));
        QVERIFY(unzipTest(log + QStringLiteral("/log.zip")));
    }
}

void TestReportPackaging::fixedOrder()
{
    QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/crashcore.dmp"), "dump"));
    QVERIFY(QDir().mkpath(m_app + QStringLiteral("/Log"))); // empty: an empty log archive still goes
    QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/parvane_db/main.db"), "db"));
    QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/parvane_db/sub/skip.db"), "skip"));
    QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/ScreenPicture/feedback1.png"), "png1"));
    QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/ScreenPicture/old/feedback0.png"), "png0"));
    QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/pics/b.jpg"), "b"));
    QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/pics/a.jpg"), "a"));

    ReportForm form;
    form.attachLog = true;
    form.attachDatabase = true;
    form.screenshotCount = 1;
    form.photoPaths = QStringList{m_app + QStringLiteral("/pics/b.jpg"), m_app + QStringLiteral("/pics/gone.jpg"),
                                   m_app + QStringLiteral("/pics/a.jpg")};
    QStringList files{QStringLiteral("kept from before")};
    QVERIFY(ReportPackaging::packageAttachments(form, m_app, false, files));
    QCOMPARE(files, (QStringList{QStringLiteral("kept from before"), m_app + QStringLiteral("/crashcore.zip"),
                                 m_app + QStringLiteral("/Log/log.zip"), m_app + QStringLiteral("/parvane_db.zip"),
                                 m_app + QStringLiteral("/ScreenPicture.zip"), m_app + QStringLiteral("/pics/b.jpg"),
                                 m_app + QStringLiteral("/pics/a.jpg")}));
    QCOMPARE(entryNames(m_app + QStringLiteral("/Log/log.zip")), QStringList{});
    QVERIFY(unzipTest(m_app + QStringLiteral("/Log/log.zip")) || TestSupport::zipEntries(m_app + QStringLiteral("/Log/log.zip")).isEmpty());
    QCOMPARE(entryNames(m_app + QStringLiteral("/parvane_db.zip")), QStringList{QStringLiteral("main.db")});
    QCOMPARE(entryNames(m_app + QStringLiteral("/ScreenPicture.zip")), QStringList{QStringLiteral("feedback1.png")});

    // Boxes unticked: nothing but the pictures' folder and pictures.
    ReportForm plain;
    plain.photoPaths = QStringList{m_app + QStringLiteral("/pics/a.jpg")};
    QStringList few;
    QVERIFY(ReportPackaging::packageAttachments(plain, m_app, false, few));
    QCOMPARE(few, (QStringList{m_app + QStringLiteral("/ScreenPicture.zip"), m_app + QStringLiteral("/pics/a.jpg")}));
}

void TestReportPackaging::screenshotsNeedAListEntry_data()
{
    QTest::addColumn<int>("screenshots");
    QTest::addColumn<bool>("photo");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no-entries") << 0 << false << true << QStringList{};
    QTest::newRow("screenshot") << 1 << false << true << QStringList{QStringLiteral("/ScreenPicture.zip")};
    QTest::newRow("photo-only-folder-still-zipped") << 0 << true << true
                                                    << QStringList{QStringLiteral("/ScreenPicture.zip"), QStringLiteral("/p.png")};
    QTest::newRow("no-folder") << 2 << true << false << QStringList{QStringLiteral("/p.png")};
}

void TestReportPackaging::screenshotsNeedAListEntry()
{
    QFETCH(int, screenshots);
    QFETCH(bool, photo);
    QFETCH(bool, folder);
    QFETCH(QStringList, expected);

    if (folder)
        QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/ScreenPicture/s.png"), "s"));
    QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/p.png"), "p"));
    ReportForm form;
    form.screenshotCount = screenshots;
    if (photo)
        form.photoPaths = QStringList{m_app + QStringLiteral("/p.png")};
    QStringList files;
    QVERIFY(ReportPackaging::packageAttachments(form, m_app, true, files));
    QStringList full;
    for (const QString &name : expected)
        full.append(m_app + name);
    QCOMPARE(files, full);
}

void TestReportPackaging::sizeLimit_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<qint64>("archiveSize");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("zeros"); // a further file of that many zero bytes

    const qint64 limit = ReportPackaging::SizeLimit;
    QTest::newRow("db-limit-pass") << QStringLiteral("parvane_db") << limit << true << 0;
    QTest::newRow("db-limit-fail") << QStringLiteral("parvane_db") << limit + 1 << false << 0;
    QTest::newRow("screens-limit-pass") << QStringLiteral("ScreenPicture") << limit << true << 0;
    QTest::newRow("screens-limit-fail") << QStringLiteral("ScreenPicture") << limit + 1 << false << 0;
    QTest::newRow("db-files-over-limit-archive-at-it") << QStringLiteral("parvane_db") << limit << true << 40000000;
    QTest::newRow("db-far-over-limit") << QStringLiteral("parvane_db") << 3 * limit << false << 0;
}

void TestReportPackaging::sizeLimit()
{
    QFETCH(QString, folder);
    QFETCH(qint64, archiveSize);
    QFETCH(bool, accepted);
    QFETCH(int, zeros);

    QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/Log/app.log"), "log"));
    QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/ScreenPicture/s.png"), "s"));
    QVERIFY(TestSupport::writeFile(m_app + QStringLiteral("/p.png"), "p"));
    if (zeros > 0)
        QVERIFY(TestSupport::writeFile(m_app + QLatin1Char('/') + folder + QStringLiteral("/zeros.db"), QByteArray(zeros, '\0')));
    QVERIFY(fillFolderForArchiveSize(m_app + QLatin1Char('/') + folder, archiveSize));
    const QString archive = m_app + QLatin1Char('/') + folder + QStringLiteral(".zip");
    QVERIFY(TestSupport::writeFile(archive, "stale archive of an earlier report"));

    ReportForm form;
    form.attachLog = true;
    form.attachDatabase = true;
    form.screenshotCount = 1;
    form.photoPaths = QStringList{m_app + QStringLiteral("/p.png")};
    QStringList files;
    QCOMPARE(ReportPackaging::packageAttachments(form, m_app, true, files), accepted);
    QCOMPARE(QFileInfo(archive).size(), accepted ? archiveSize : 0); // a refused archive is not kept
    QCOMPARE(files.contains(archive), accepted);
    if (accepted) {
        QCOMPARE(files.last(), m_app + QStringLiteral("/p.png"));
        QVERIFY(unzipTest(archive));
    } else {
        // Nothing after the refused archive is packed or listed.
        QVERIFY(!files.contains(m_app + QStringLiteral("/p.png")));
        if (folder == QLatin1String("parvane_db"))
            QVERIFY(!QFileInfo::exists(m_app + QStringLiteral("/ScreenPicture.zip")));
    }
}

void TestReportPackaging::limitComparison_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("exceeds");
    QTest::newRow("zero") << qint64(0) << false;
    QTest::newRow("limit-pass") << qint64(15000000) << false;
    QTest::newRow("limit-fail") << qint64(15000001) << true;
    QTest::newRow("binary-megabytes") << qint64(15 * 1024 * 1024) << true;
}

void TestReportPackaging::limitComparison()
{
    QFETCH(qint64, size);
    QFETCH(bool, exceeds);
    QCOMPARE(ReportPackaging::exceedsLimit(size), exceeds);
}

// Log lines as the host product writes them: plain lines with a time stamp,
// key=value pairs and JSON. Rows named "keep" must come out unchanged.
void TestReportPackaging::maskLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("masked");
    QTest::addColumn<int>("finds");

    QTest::newRow("email") << QByteArray("login by alice.smith@example.co.uk failed")
                           << QByteArray("login by <email> failed") << 1;
    QTest::newRow("password=") << QByteArray("connect user=bob password=hunter2 host=db")
                               << QByteArray("connect user=bob password=<secret> host=db") << 1;
    QTest::newRow("pwd:") << QByteArray("pwd: s3cr3t!") << QByteArray("pwd: <secret>") << 1;
    QTest::newRow("json token") << QByteArray(R"({"access_token": "abc.def-123", "n": 1})")
                                << QByteArray(R"({"access_token": "<secret>", "n": 1})") << 1;
    QTest::newRow("camel case") << QByteArray("clientSecret=Zx9 apiKey=k1") << QByteArray("clientSecret=<secret> apiKey=<secret>") << 2;
    QTest::newRow("api_key") << QByteArray("api_key=AKIA1234;") << QByteArray("api_key=<secret>;") << 1;
    QTest::newRow("bearer") << QByteArray("Authorization: Bearer eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0In0.c2ln")
                            << QByteArray("Authorization: Bearer <secret>") << 1;
    QTest::newRow("bare jwt") << QByteArray("sent eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0In0.c2ln ok")
                              << QByteArray("sent <secret> ok") << 1;
    QTest::newRow("url credentials") << QByteArray("GET https://bob:pa55@example.com/x")
                                     << QByteArray("GET https://bob:<secret>@example.com/x") << 1;
    QTest::newRow("long hex") << QByteArray("session 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b opened")
                              << QByteArray("session <secret> opened") << 1;
    QTest::newRow("base64") << QByteArray("blob dGhpcyBpcyBhIHNlY3JldCBrZXkgdGhhdCBpcyBsb25n== end")
                            << QByteArray("blob <secret> end") << 1;
    QTest::newRow("own home") << QByteArray("loaded /home/alice/.config/app.conf and /home/alice")
                              << QByteArray("loaded ~/.config/app.conf and ~") << 2;
    QTest::newRow("windows home") << QByteArray(R"(C:\Users\Bob\AppData\Local\x.db)") << QByteArray(R"(~\AppData\Local\x.db)") << 1;
    // Text after a find is judged as the masked copy shows it, so a second
    // masking of the copy finds nothing new.
    QTest::newRow("key right after an address") << QByteArray("a@b.cc_aB3dE5fG7hI9jK1lM3nO5pQ7rS9tU1vW3xY5zA7bC9dE1")
                                                << QByteArray("<email><secret>") << 2;
    QTest::newRow("credentials once the home is masked") << QByteArray("https:///home/alice:pw@x")
                                                         << QByteArray("https://~:<secret>@x") << 2;
    QTest::newRow("masked already") << QByteArray("password=<secret>") << QByteArray("password=<secret>") << 0;
    QTest::newRow("bytes that are not UTF-8 pass") << QByteArray("\xff\xfe password=\x80x \x80")
                                                   << QByteArray("\xff\xfe password=<secret> \x80") << 1;

    const QList<QByteArray> keep{
        "Qt 5.15.8 build 2026.12.1 v3.2.1-rc1 protocol=1.2",
        "2026-12-09T04:51:37.123+01:00 [info] started in 1733719897123 ms",
        "request 123e4567-e89b-12d3-a456-426614174000 done",
        "sha256=9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08",
        "commit 2fd4e1c67a2d28fced849ee1bb76e7391b93eb12 (HEAD)",
        R"({"md5": "d41d8cd98f00b204e9800998ecf8427e", "file_hash": "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"})",
        "loaded /usr/lib/x86_64-linux-gnu/libQt5Core.so.5.15.8",
        "at org.example.AbstractSingletonProxyFactoryBeanRegistry2Manager.run",
        "GET https://example.com/home/index.html 200",
        "tokens: 5 max_tokens=100 password_policy=strong",
        "0123456789012345678901234567890123456789 rows",
    };
    for (const QByteArray &line : keep)
        QTest::newRow(("keep: " + line.left(30)).constData()) << line << line << 0;
}

void TestReportPackaging::maskLine()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, masked);
    QFETCH(int, finds);
    LogScanner::Counts counts;
    QCOMPARE(LogScanner(QStringLiteral("/home/alice/")).maskLine(line, counts), masked);
    QCOMPARE(counts.total(), qint64(finds));
}

void TestReportPackaging::maskStreamKeepsLineEndsAndLongLines()
{
    // CR LF, LF, a last line without an end, and a line longer than one piece.
    const QByteArray longLine = QByteArray(LogScanner::MaxLineBytes * 2, 'x') + " password=p ";
    const QByteArray in = "a@b.io\r\n\r\n" + longLine + "\nlast token=t";
    QBuffer source;
    source.setData(in);
    QBuffer sink;
    QVERIFY(source.open(QIODevice::ReadOnly) && sink.open(QIODevice::WriteOnly));
    LogScanner::Counts counts;
    QVERIFY(LogScanner(QString()).maskStream(source, &sink, counts));
    QCOMPARE(sink.data(), "<email>\r\n\r\n" + QByteArray(LogScanner::MaxLineBytes * 2, 'x')
                              + " password=<secret> \nlast token=<secret>");
    QCOMPARE(counts.of(LogScanner::Email), 1);
    QCOMPARE(counts.of(LogScanner::Secret), 2);
}

void TestReportPackaging::logArchiveUnchangedUnlessAsked_data()
{
    QTest::addColumn<bool>("mask");
    QTest::addColumn<QByteArray>("log");
    QTest::newRow("masking off, secrets in the log") << false << QByteArray("password=hunter2 a@b.io\n");
    QTest::newRow("masking on, nothing to mask") << true << QByteArray("2026-12-09 04:51:37 started v1.2.3\n");
}

// Without masking (or with nothing to mask) the log archive is the one the
// packaging has always written, byte for byte, and carries no note.
void TestReportPackaging::logArchiveUnchangedUnlessAsked()
{
    QFETCH(bool, mask);
    QFETCH(QByteArray, log);
    const QString folder = m_app + QStringLiteral("/Log");
    QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/app.log"), log.repeated(1000)));
    QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/feedback.log"), log));
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    QFile app(folder + QStringLiteral("/app.log"));
    QVERIFY(app.open(QIODevice::Append) && app.setFileTime(old, QFileDevice::FileModificationTime));
    app.close();

    ReportForm form;
    form.attachLog = true;
    const QString reference = m_app + QStringLiteral("/reference.zip");
    QVERIFY(ReportPackaging::zipFiles(reference, {folder + QStringLiteral("/feedback.log"), folder + QStringLiteral("/app.log")}));

    form.maskLogs = mask;
    QStringList files;
    QVERIFY(ReportPackaging::packageAttachments(form, m_app, true, files));
    QCOMPARE(files, QStringList{folder + QStringLiteral("/log.zip")});
    QCOMPARE(TestSupport::readFile(files.first()), TestSupport::readFile(reference));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

// Masked copies go into the archive, the logs on disk stay as they were, and
// a note says how much of each kind was masked or hidden, never what.
void TestReportPackaging::maskedLogArchive()
{
    const QString folder = m_app + QStringLiteral("/Log");
    const QByteArray home = QDir::homePath().toUtf8();
    const QByteArray log = "user bob@example.org\npassword=hunter2 and token: abc\nopened " + home + "/doc.txt\n";
    QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/app.log"), log));
    // Left by a masking whose process ended in it: removed, never archived.
    QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/.masking-Ab12Cd/app.log"), "user <email>\n"));

    ReportForm form;
    form.attachLog = true;
    form.maskLogs = true;
    form.hiddenAreas = 2;
    QStringList files;
    QVERIFY(ReportPackaging::packageAttachments(form, m_app, true, files));
    QCOMPARE(TestSupport::readFile(folder + QStringLiteral("/app.log")), log);

    LogScanner::Counts expected;
    expected.found = {1, 2, 1};
    const QByteArray note = LogMasking::note(expected, 2);
    QVERIFY(!note.contains("hunter2") && !note.contains("bob") && note.contains("2 areas"));
    QCOMPARE(TestSupport::zipEntries(files.first()),
             (QStringList{entryLine(QStringLiteral("app.log"),
                                    "user <email>\npassword=<secret> and token: <secret>\nopened ~/doc.txt\n"),
                          entryLine(LogMasking::noteName(), note)}));
    QVERIFY(unzipTest(files.first()));
    // Nothing of the masking is left beside the archive.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);

    // Only hidden areas: the logs go as they are, with the note.
    form.maskLogs = false;
    files.clear();
    QVERIFY(ReportPackaging::packageAttachments(form, m_app, true, files));
    QCOMPARE(TestSupport::zipEntries(files.first()),
             (QStringList{entryLine(QStringLiteral("app.log"), log),
                          entryLine(LogMasking::noteName(), LogMasking::note({}, 2))}));
}

QTEST_GUILESS_MAIN(TestReportPackaging)
#include "tst_reportpackaging.moc"
