// Every text a view shows is plain text, whoever wrote it: the views, templates and controls use
// the project's TextBlock (which fixes Text.PlainText) and never a bare Text or Label, no item
// switches a text to rich or styled text, and no Qt Quick Controls control shows its text through
// its own default label (those read markup: an <img> in one crashes Qt 6.4).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct QmlSource
{
    QString Path; // relative to src/
    QString Code; // comments and string literals blanked out, lines kept
};

// Comments and string literals become spaces (line breaks stay), so that what is left is code.
QString Blanked(const QString& code)
{
    QString out = code;
    enum { Code, Line, Block, Str } state = Code;
    QChar quote;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        const QChar next = i + 1 < out.size() ? out[i + 1] : QChar();
        switch (state) {
        case Code:
            if (c == u'/' && next == u'/') state = Line;
            else if (c == u'/' && next == u'*') state = Block;
            else if (c == u'"' || c == u'\'' || c == u'`') { state = Str; quote = c; continue; }
            else continue;
            out[i] = u' ';
            break;
        case Line:
            if (c == u'\n') state = Code;
            else out[i] = u' ';
            break;
        case Block:
            if (c == u'*' && next == u'/') { out[i] = out[i + 1] = u' '; ++i; state = Code; }
            else if (c != u'\n') out[i] = u' ';
            break;
        case Str:
            if (c == u'\\') { out[i] = u' '; if (i + 1 < out.size() && out[i + 1] != u'\n') out[++i] = u' '; }
            else if (c == quote) state = Code;
            else if (c != u'\n') out[i] = u' ';
            break;
        }
    }
    return out;
}

QList<QmlSource> QmlSources(const QString& root)
{
    QList<QmlSource> sources;
    for (const QString& folder : {u"views"_s, u"resources"_s, u"controls"_s}) {
        QDirIterator it(root + u'/' + folder, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            sources.append({QDir(root).relativeFilePath(file.fileName()), Blanked(QString::fromUtf8(file.readAll()))});
        }
    }
    std::sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.Path < b.Path; });
    return sources;
}

int LineAt(const QString& code, qsizetype offset) { return int(code.left(offset).count(u'\n')) + 1; }

// The body of the object whose opening brace ends at `open` (just after the "{"), its nested
// objects blanked out: what the object itself sets.
QString OwnBody(const QString& code, qsizetype open)
{
    QString body;
    int depth = 1;
    for (qsizetype i = open; i < code.size() && depth > 0; ++i) {
        const QChar c = code[i];
        if (c == u'{' || c == u'[' || c == u'(') ++depth;
        if (c == u'}' || c == u']' || c == u')') --depth;
        body += depth == 1 ? c : u' ';
    }
    return body;
}

// Whether the object starting at `offset` is the root of its file (the definition of a type).
bool IsRootObject(const QString& code, qsizetype offset)
{
    return !code.left(offset).contains(u'{');
}

const QString SourceRoot = QStringLiteral(QORV_SOURCE_DIR);

} // namespace

TEST(PlainTextSources, NoBareTextOrLabelAndNoRichTextFormat)
{
    // A type name ahead of "{" (also after "component X:", "delegate:", "contentItem:" or a
    // module qualifier such as "QQC.").
    static const QRegularExpression bare(u"(?<![\\w.])(?:\\w+\\.)?(Text|Label)\\s*\\{"_s);
    static const QRegularExpression format(u"\\btextFormat\\s*:\\s*([\\w.]+)"_s);
    const auto sources = QmlSources(SourceRoot);
    ASSERT_GT(sources.size(), 100) << "no QML sources under " << SourceRoot.toStdString();
    QStringList found;
    for (const QmlSource& source : sources) {
        for (auto it = bare.globalMatch(source.Code); it.hasNext();) {
            const auto match = it.next();
            // The one place a Text is declared: the type every other text uses.
            if (source.Path == u"controls/TextBlock.qml"_s && IsRootObject(source.Code, match.capturedStart()))
                continue;
            found << u"%1:%2: a bare %3 (use TextBlock)"_s.arg(source.Path).arg(LineAt(source.Code, match.capturedStart())).arg(match.captured(1));
        }
        for (auto it = format.globalMatch(source.Code); it.hasNext();) {
            const auto match = it.next();
            if (match.captured(1) != u"Text.PlainText"_s)
                found << u"%1:%2: textFormat %3"_s.arg(source.Path).arg(LineAt(source.Code, match.capturedStart())).arg(match.captured(1));
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST(PlainTextSources, NoControlShowsItsTextThroughItsDefaultLabel)
{
    // The Qt Quick Controls types whose default content shows their text as a label that reads
    // markup. A use that sets its own contentItem (a TextBlock) shows plain text; a combo box's
    // rows are its delegate's.
    static const QRegularExpression control(
        u"(?<![\\w.])(?:\\w+\\.)?(Button|ToolButton|RoundButton|DelayButton|CheckBox|CheckDelegate|RadioButton|RadioDelegate|"
        "Switch|SwitchDelegate|ItemDelegate|SwipeDelegate|TabButton|MenuItem|MenuBarItem|ComboBox|ToolTip|GroupBox|Dialog)\\s*\\{"_s);
    static const QRegularExpression setsContent(u"(^|[\\s;])contentItem\\s*:"_s);
    static const QRegularExpression setsDelegate(u"(^|[\\s;])delegate\\s*:"_s);
    QStringList found;
    for (const QmlSource& source : QmlSources(SourceRoot)) {
        for (auto it = control.globalMatch(source.Code); it.hasNext();) {
            const auto match = it.next();
            const QString type = match.captured(1);
            // The project's own controls define their looks here, at the root of their files.
            if (source.Path.startsWith(u"controls/"_s) && IsRootObject(source.Code, match.capturedStart()))
                continue;
            const QString body = OwnBody(source.Code, match.capturedEnd());
            const bool plain = type == u"ComboBox"_s ? body.contains(setsDelegate) : body.contains(setsContent);
            if (!plain)
                found << u"%1:%2: a %3 that shows its text through its default label"_s.arg(source.Path)
                             .arg(LineAt(source.Code, match.capturedStart()))
                             .arg(type);
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}
