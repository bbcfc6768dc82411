#include "logscanner.h"

#include <QFile>
#include <QIODevice>
#include <QStringList>

#include <cctype>
#include <cstring>

#include <iterator>

namespace {

constexpr int Keep = -1; // a row that matches what must stay as it is

using Accept = bool (*)(QStringView);

// Hexadecimal that is a number of digits or a word is neither.
bool mixedHex(QStringView run)
{
    bool digit = false;
    bool letter = false;
    for (const QChar c : run) {
        (c.isDigit() ? digit : letter) = true;
    }
    return digit && letter;
}

// Base64 of random bytes changes between upper case, lower case and digits
// all the time; identifiers and library paths (x86_64-linux-gnu/libQt5Core)
// change seldom. Random Base64 changes at about two characters in three,
// camel case names at about one in three; two in five tells them apart.
bool randomLooking(QStringView run)
{
    if (run.startsWith(QLatin1Char('/')))
        return false; // an absolute path
    auto classOf = [](QChar c) { return c.isDigit() ? 0 : c.isUpper() ? 1 : c.isLower() ? 2 : 3; };
    int changes = 0;
    int seen = 0;
    for (int i = 0; i < run.size(); ++i) {
        const int c = classOf(run.at(i));
        seen |= 1 << c;
        if (i > 0 && c != classOf(run.at(i - 1)))
            ++changes;
    }
    return (seen & 7) == 7 && changes * 5 >= run.size() * 2;
}

struct Row
{
    int kind; // LogScanner::Kind, or Keep
    const char *pattern; // (?<v>...) marks the part masked; otherwise all of it
    Accept accept;
};

// Each row may start only where a token starts (the look-behinds), so a long
// run of letters is not tried again at every position inside it.
const Row Rows[] = {
    // Hashes named as such stay: a log that says "sha256=" shows a checksum.
    {Keep, R"((?<![A-Za-z])(?i:sha-?(?:1|224|256|384|512)|md5|hash|checksum|digest|commit|revision|rev|build[-_]?id|etag)["']?\s*[:=]?\s*["']?[0-9a-fA-F]{7,}(?![0-9A-Za-z]))",
     nullptr},
    // Authorization: Bearer <token> (and Basic, Token; the scheme stays).
    {LogScanner::Secret, R"((?<![A-Za-z-])(?i:(?:proxy-)?authorization)["']?\s*[:=]\s*["']?(?:(?i:bearer|basic|token|digest)\s+)?(?<v>[^\s"',;]+))",
     nullptr},
    {LogScanner::Secret, R"((?<![A-Za-z])(?i:bearer)\s+(?<v>[A-Za-z0-9._~+/-]{8,}=*))", nullptr},
    // name=value, name: value, "name": "value" where the name ends in a word
    // of secrets; camel case ("userPassword", "accessToken") counts too.
    {LogScanner::Secret,
     R"((?:(?<![A-Za-z])(?i:password|passwd|passphrase|pwd|secret|token|(?:api|access|secret|private|signing|encryption)[_-]?key|apikey|credentials?|session[_-]?id|cookie)|(?:Password|Passwd|Passphrase|Pwd|Secret|Token|Key|Credentials?|SessionId|Cookie))["']?\s*[:=]\s*["']?(?<v>[^\s"',;&]+))",
     nullptr},
    // scheme://user:password@host
    {LogScanner::Secret, R"((?<![A-Za-z0-9+.-])[A-Za-z][A-Za-z0-9+.-]*://[^\s:/@]+:(?<v>[^\s/@]+)(?=@))", nullptr},
    // A JSON web token: header and payload are Base64 of "{"...
    {LogScanner::Secret, R"((?<![A-Za-z0-9_-])eyJ[A-Za-z0-9_-]{8,}\.[A-Za-z0-9_-]{8,}\.[A-Za-z0-9_-]*)", nullptr},
    {LogScanner::Email, R"((?<![A-Za-z0-9._%+-])[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}(?![A-Za-z0-9-]))",
     nullptr},
    // Home folders of any user: /home/<name>, /Users/<name>, C:\Users\<name>
    // (after the user's own, which the constructor puts first).
    {LogScanner::HomeFolder, R"((?<![A-Za-z0-9._~-])/(?:home|Users)/[^/\\\s"'<>:;,|]+)", nullptr},
    {LogScanner::HomeFolder, R"((?<![A-Za-z0-9])[A-Za-z]:[\\/](?i:users|documents and settings)[\\/][^\\/\s"'<>:;,|]+)", nullptr},
    // 128 bits or more in hexadecimal, with or without 0x.
    {LogScanner::Secret, R"((?<![0-9A-Za-z_])(?:0x)?(?<v>[0-9a-fA-F]{32,})(?![0-9A-Za-z_]))", mixedHex},
    // 30 or more bytes in Base64 (standard or URL-safe alphabet).
    {LogScanner::Secret, R"((?<![A-Za-z0-9+/_=-])(?<v>[A-Za-z0-9+/_-]{40,}={0,2})(?![A-Za-z0-9+/_=-]))", randomLooking},
};

// The user's own home folder, wherever a path starts with it.
QString homeRow(const QString &homePath)
{
    QString home = homePath;
    while (home.size() > 1 && (home.endsWith(QLatin1Char('/')) || home.endsWith(QLatin1Char('\\'))))
        home.chop(1);
    if (home.size() < 3) // "/" or "C:" would mask every path
        return QString();
    return QRegularExpression::escape(home) + QStringLiteral("(?![A-Za-z0-9._-])");
}

QString groupName(const char *prefix, int row)
{
    return QLatin1String(prefix) + QString::number(row);
}

} // namespace

qint64 LogScanner::Counts::total() const
{
    qint64 sum = 0;
    for (const qint64 n : found)
        sum += n;
    return sum;
}

LogScanner::Counts &LogScanner::Counts::operator+=(const Counts &other)
{
    for (size_t i = 0; i < found.size(); ++i)
        found[i] += other.found[i];
    return *this;
}

LogScanner::LogScanner(const QString &homePath)
{
    // One pattern of all rows, so a line is searched once: row i is the
    // group "r<i>", its masked part "v<i>". The user's home is row -1.
    QStringList alternatives;
    // Matched against the bytes a log holds, read one character per byte.
    const QString home = homeRow(QString::fromLatin1(homePath.toUtf8()));
    if (!home.isEmpty()) {
        m_home = homePath.toUtf8();
        while (m_home.endsWith('/') || m_home.endsWith('\\'))
            m_home.chop(1);
    }
    if (!home.isEmpty())
        alternatives << QStringLiteral("(?<home>%1)").arg(home);
    int row = 0;
    for (const Row &r : Rows) {
        QString pattern = QString::fromLatin1(r.pattern);
        pattern.replace(QLatin1String("(?<v>"), QStringLiteral("(?<%1>").arg(groupName("v", row)));
        alternatives << QStringLiteral("(?<%1>%2)").arg(groupName("r", row), pattern);
        ++row;
    }
    m_pattern.setPattern(alternatives.join(QLatin1Char('|')));
    m_pattern.optimize();
    Q_ASSERT(m_pattern.isValid());
    const QStringList names = m_pattern.namedCaptureGroups();
    m_homeGroup = names.indexOf(QStringLiteral("home"));
    for (row = 0; row < int(std::size(Rows)); ++row)
        m_groups.push_back({int(names.indexOf(groupName("r", row))), int(names.indexOf(groupName("v", row)))});
}

QByteArray LogScanner::marker(Kind kind)
{
    switch (kind) {
    case Email:
        return QByteArrayLiteral("<email>");
    case Secret:
        return QByteArrayLiteral("<secret>");
    case HomeFolder:
        return QByteArrayLiteral("~");
    }
    return QByteArray();
}

bool LogScanner::mayHoldFind(const QByteArray &text) const
{
    // Every row needs one of these; the words are the start of each name of
    // a secret in the rows above, lower case.
    static const char *const Words[] = {"pass", "pwd", "secret", "token", "key", "credential", "session",
                                        "cookie", "authorization", "bearer", "eyj", "/home/", "/users/",
                                        ":\\", ":/"};
    enum : quint8 { InRun = 1, StartsWord = 2 };
    static const std::array<quint8, 256> classes = [] {
        std::array<quint8, 256> table{};
        for (int c = 0; c < 256; ++c) {
            if (isalnum(c) || strchr("+/_-", c))
                table[size_t(c)] |= InRun;
        }
        for (const char *word : Words) {
            table[uchar(word[0])] |= StartsWord;
            table[uchar(toupper(word[0]))] |= StartsWord;
        }
        return table;
    }();
    const char *data = text.constData();
    const int size = text.size();
    int run = 0; // of Base64 (and so hexadecimal) characters
    for (int i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '@')
            return true;
        const quint8 kind = classes[uchar(c)];
        run = (kind & InRun) ? run + 1 : 0;
        if (run >= 32)
            return true;
        if (!(kind & StartsWord))
            continue;
        const char lower = char(tolower(uchar(c)));
        for (const char *word : Words) {
            if (word[0] != lower)
                continue;
            int k = 1;
            while (word[k] && i + k < size && (data[i + k] | (word[k] >= 'a' ? 0x20 : 0)) == word[k])
                ++k;
            if (!word[k])
                return true;
        }
    }
    return !m_home.isEmpty() && text.contains(m_home);
}

QByteArray LogScanner::maskLine(const QByteArray &line, Counts &counts) const
{
    return mayHoldFind(line) ? maskLineThoroughly(line, counts) : line;
}

QByteArray LogScanner::maskLineThoroughly(const QByteArray &line, Counts &counts) const
{
    // Latin-1 keeps one character per byte, so offsets are byte offsets and
    // bytes that are not valid UTF-8 pass through unchanged.
    QString text = QString::fromLatin1(line);
    bool changed = false;
    // A marker stands where text was, and the text around it may now read
    // differently ("https://~:pw@host" once a home folder is masked). The
    // copy is searched again until it holds nothing new, so masking the
    // masked copy finds nothing; two rounds are the rule, more are rare.
    for (int round = 0; round < 8 && maskOnce(text, counts); ++round)
        changed = true;
    return changed ? text.toLatin1() : line;
}

bool LogScanner::maskOnce(QString &text, Counts &counts) const
{
    // Each find is replaced before the search goes on, so what follows a
    // marker is judged with the marker before it.
    bool changed = false;
    int from = 0;
    for (;;) {
        const QRegularExpressionMatch match = m_pattern.match(text, from);
        if (!match.hasMatch())
            return changed;
        from = match.capturedEnd();
        int kind = HomeFolder;
        int start = m_homeGroup < 0 ? -1 : match.capturedStart(m_homeGroup);
        int end = m_homeGroup < 0 ? -1 : match.capturedEnd(m_homeGroup);
        for (int row = 0; start < 0 && row < int(m_groups.size()); ++row) {
            const auto [rowGroup, valueGroup] = m_groups[size_t(row)];
            if (match.capturedStart(rowGroup) < 0)
                continue;
            kind = Rows[row].kind;
            const int group = valueGroup >= 0 && match.capturedStart(valueGroup) >= 0 ? valueGroup : rowGroup;
            start = match.capturedStart(group);
            end = match.capturedEnd(group);
            if (Rows[row].accept && !Rows[row].accept(QStringView(text).mid(start, end - start)))
                kind = Keep;
        }
        if (kind == Keep || start < 0)
            continue;
        const QString markerText = QString::fromLatin1(marker(Kind(kind)));
        if (QStringView(text).mid(start, end - start) == markerText)
            continue; // masked already ("password=<secret>")
        ++counts.found[size_t(kind)];
        text.replace(start, end - start, markerText);
        from += markerText.size() - (end - start);
        changed = true;
    }
}

bool LogScanner::maskStream(QIODevice &in, QIODevice *out, Counts &counts, const std::atomic<bool> *abort) const
{
    QByteArray buffer(int(MaxLineBytes) + 1, Qt::Uninitialized);
    for (;;) {
        if (abort && abort->load(std::memory_order_relaxed))
            return false;
        const qint64 read = in.readLine(buffer.data(), buffer.size());
        if (read <= 0)
            return in.atEnd();
        // The line end is written back as it came (LF, CR LF or none).
        qint64 content = read;
        while (content > 0 && (buffer.at(int(content - 1)) == '\n' || buffer.at(int(content - 1)) == '\r'))
            --content;
        const QByteArray masked = maskLine(QByteArray::fromRawData(buffer.constData(), int(content)), counts);
        if (out && (out->write(masked) != masked.size()
                    || out->write(buffer.constData() + content, read - content) != read - content))
            return false;
    }
}

bool LogScanner::scanFile(const QString &path, Counts &counts) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && maskStream(file, nullptr, counts);
}
