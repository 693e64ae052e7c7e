/*
 * Builds the content of a new song library and, for SQLite, the file that holds it. The constant
 * tables at the top are the source data; populate turns them into rows in one pass, where later
 * steps use IDs gained in earlier ones: colours and the partition first, then the configuration
 * row and items, then the schedule and its entries. createFile wraps that pass in a transaction on
 * a temporary file and renames the file once everything is committed. Failures travel as
 * exceptions, so a caller sees either a complete library or an error.
 */
#include "store/StarterLibrary.h"

#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/ItemsSet.h"
#include "store/ScheduleItemSet.h"
#include "store/ScheduleSet.h"
#include "store/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

// The core library is static: its resources must be registered by hand.
static void initResources()
{
    // Qt's macro has to be used outside any namespace, which is why this function stands above the
    // unnamed one instead of inside it.
    Q_INIT_RESOURCE(resources);
}

namespace {

struct PaletteColour
{
    const char *name;
    // Each part runs from 0 to 255.
    int red, green, blue;
};

// clang-format off
// Row n of this list is colour number n + 1.
const PaletteColour kPalette[] = {
    {"White", 255, 255, 255},       // 1
    {"Yellow", 255, 255, 0},        // 2
    {"Silver", 192, 192, 192},      // 3
    {"Black", 0, 0, 0},             // 4
    {"Orange", 255, 170, 0},        // 5
    {"Navy", 0, 0, 128},            // 6
    {"Midnight Blue", 16, 24, 64},  // 7
    {"Red", 200, 0, 0},             // 8
    {"Green", 0, 128, 0},           // 9
    {"Blue", 0, 0, 255},            // 10
    {"Light Cyan", 128, 255, 255},  // 11
    {"Light Green", 144, 238, 144}, // 12
    {"Dark Green", 0, 64, 0},       // 13
    {"Maroon", 96, 0, 0},           // 14
    {"Grey", 128, 128, 128},        // 15
    {"Purple", 90, 0, 120},         // 16
    {"Pink", 255, 182, 193},        // 17
    {"Dark Grey", 48, 48, 48},      // 18
};

// These numbers are the IDs that populate gives the palette rows, so the order must match kPalette
// exactly. Nothing checks this: a colour inserted in the middle of one list only would shift every
// later colour. Counting from White = 1, Navy is 6, and the sixth palette row is {"Navy", 0, 0,
// 128}.
enum Colour {
    White = 1, Yellow, Silver, Black, Orange, Navy, Midnight, Red, Green, Blue, LightCyan,
    LightGreen, DarkGreen, Maroon, Grey, Purple, Pink, DarkGrey
};

struct StarterItem
{
    const char *title;
    int subtype; // 0 title, 1 song, 2 liturgy, 3 chords, 4 picture
    // Code 50 is treated specially in populate: the item's first heading then holds the picture's
    // path.
    int type;    // layout code
    const char *heading1;
    const char *heading2;
    const char *heading2Alt;
    const char *field1;
    const char *field2;
    // Palette IDs from the Colour enum, not RGB values.
    int background, foreground, foreground2;
    int transpose;
    int preferFlats;
    int bpm;
};

// Public-domain texts (scripture in the King James Version, hymns published
// before 1912). Lines end in "\n" here and are stored with CR LF.
const StarterItem kItems[] = {
    {"Welcome", 0, 1, "Welcome to our service", "", "", "", "", Navy, White, Yellow, 0, 0, 0},
    {"Notices", 0, 4, "Notices", "", "",
     "Please see the notice board in the hall.\n"
     "Tea and coffee are served after the service.",
     "", Midnight, White, Yellow, 0, 0, 0},
    {"Call to Worship (Psalm 95)", 2, 3, "", "", "",
     "O come, let us sing unto the LORD:\n"
     "let us make a joyful noise\n"
     "to the rock of our salvation.\n"
     "&\n"
     "Let us come before his presence\n"
     "with [2]thanksgiving[0],\n"
     "and make a joyful noise unto him\n"
     "with psalms.\n"
     "&\n"
     "[3]For the LORD is a great God,[0]\n"
     "[4]and a great King above all gods.[0]",
     "", DarkGreen, White, Yellow, 0, 0, 0},
    {"Amazing Grace", 1, 4, "Amazing Grace", "John Newton, 1779", "New Britain",
     "Amazing [2]grace[0]! how sweet the sound\n"
     "That saved a wretch like me!\n"
     "I once was lost, but now am found;\n"
     "Was blind, but now I see.\n"
     "&\n"
     "'Twas grace that taught my heart to fear,\n"
     "And grace my fears relieved;\n"
     "How precious did that grace appear\n"
     "The hour I first believed!\n"
     "&\n"
     "Through many dangers, toils and snares,\n"
     "I have already come;\n"
     "'Tis grace hath brought me safe thus far,\n"
     "And grace will lead me home.",
     "", Navy, White, Yellow, 0, 0, 0},
    {"Be Thou My Vision", 1, 5, "Be Thou My Vision", "Irish, tr. Mary Byrne", "Slane",
     "{D}Be thou my {G}vi{D}sion, O {G}Lord of my {A}heart;\n"
     "{Bm}Naught be all {G}else to me, {D}save that thou {A}art;\n"
     "{D}Thou my best {G}thought, by {D}day or by {Em}night,\n"
     "{G}Waking or {D}sleeping, thy {G}pre{A}sence my {D}light.",
     "", Midnight, White, Yellow, 0, 0, 84},
    {"Holy, Holy, Holy", 1, 6, "Holy, Holy, Holy", "Reginald Heber, 1826", "Nicaea",
     "Holy, holy, holy! Lord God Almighty!\n"
     "Early in the morning our song shall rise to thee;\n"
     "Holy, holy, holy! merciful and mighty!\n"
     "God in three persons, blessed Trinity!",
     "{D}Holy, {Bm}holy, {G}ho{D}ly!\n"
     "{A}All the saints a{D}dore thee,\n"
     "{D}Casting down their {G}golden {D}crowns\n"
     "{A}around the glassy {D}sea.",
     Purple, White, Yellow, 0, 0, 0},
    // Written in G and shown in F: F's chords are spelt with flats (Bb, not A#).
    {"Doxology", 3, 7, "", "Thomas Ken, 1674", "Old Hundredth",
     "Intro: \xC2\xACG\xC2\xAC \xC2\xAC" "D/F#\xC2\xAC \xC2\xAC" "Em\xC2\xAC \xC2\xAC" "C\xC2\xAC\n"
     "|{G}Praise God, from {D}whom all {Em}bless{C}ings {D}flow;|\n"
     "|{G}Praise him, all {Em}crea{Am}tures {D}here be{G}low;|\n"
     "&\n"
     "|{G}Praise him a{D}bove, ye {Em}heaven{C}ly {D}host;|\n"
     "|{G}Praise Father, {C}Son, and {D}Holy {G}Ghost.|\n"
     "[5]Amen.[0]",
     "", Black, White, Yellow, -2, 1, 100},
    {"O Come, All Ye Faithful", 3, 8, "", "John Francis Wade, tr. Frederick Oakeley",
     "Adeste Fideles",
     "{A}O come, all ye {E}faith{A}ful,\n"
     "{A}joyful and tri{E}um{A}phant,\n"
     "{F#m}O come ye, {E}O come {A}ye to {E}Beth{B7}le{E}hem;\n"
     "&\n"
     "{A}Come and be{D}hold {A}him, {D}born the {E}King of {A}angels;\n"
     "{A}O come, let us a{E}dore him, {A}O come, let us a{E}dore him,\n"
     "{A}O come, let us a{D}dore {A}him, {E}Christ the {A}Lord.",
     "", Maroon, White, Yellow, 0, 1, 0},
    {"Sunrise", 4, 50, "", "", "", "", "", Black, White, Yellow, 0, 0, 0},
    {"The Blessing (Numbers 6)", 2, 3, "", "", "",
     "The LORD bless thee, and keep thee:\n"
     "The LORD make his face shine upon thee,\n"
     "and be gracious unto thee:\n"
     "The LORD lift up his countenance upon thee,\n"
     "and give thee [2]peace[0].",
     "", Navy, White, Yellow, 0, 0, 0},
};

// Which starter items the schedule uses, in order, with the transposition of
// each use (999: the item's own).
struct ScheduleUse
{
    // A zero-based row of kItems, not a database ID; populate translates it. Reordering kItems
    // therefore changes what the schedule shows. The second entry, {8, 999}, is "Sunrise", the
    // ninth item.
    int itemIndex;
    int transpose;
};
const ScheduleUse kSchedule[] = {
    {0, 999}, {8, 999}, {2, 999}, {3, 999}, {4, 2}, {5, 999}, {6, 999}, {7, -1}, {1, 999}, {9, 0},
};
// clang-format on

QString crlf(const char *text)
{
    // The decoding matters for the chord sheets: the two bytes C2 AC in kItems become the single
    // character 0xAC that marks a note.
    QString s = QString::fromUtf8(text);
    // The input must have bare "\n" line ends, because a "\r\n" would come out as "\r\r\n". "a\nb"
    // grows from three characters to four; an empty text stays empty.
    s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return s;
}

// For statements whose result is of no interest. The values fill the question marks by position.
void exec(CDatabase &db, const QString &sql, const QVariantList &values)
{
    db.query(sql, values);
}

// Returns the picture's absolute path, which stays valid whatever the current directory is. The
// file lies outside the database transaction, so a rollback does not remove it; the next run finds
// it and uses it again.
QString writePicture(const QString &folder)
{
    if (!QDir().mkpath(folder)) {
        throw DatabaseError(QStringLiteral("Cannot create the folder \"%1\".").arg(folder));
    }
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("sunrise.png"));
    // A file already there under this name is kept as it is, even if its content differs.
    if (!QFileInfo::exists(path)) {
        // Must come before the copy: the ":/" path can only be found once the resources are
        // registered.
        initResources();
        if (!QFile::copy(QStringLiteral(":/vesperon/pictures/sunrise.png"), path)) {
            throw DatabaseError(QStringLiteral("Cannot write the picture \"%1\".").arg(path));
        }
        // Files copied out of Qt resources arrive read-only; the owner needs write permission to
        // replace or edit the picture later.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::ReadOther);
    }
    return path;
}

} // namespace

// Starts no transaction of its own, so a caller that wants all or nothing must open one, as
// createFile does. The tables must be empty, because the ID lookups below take whatever rows they
// find.
void StarterLibrary::populate(CDatabase &db, const QString &pictureFolder)
{
    // Done before the first insert, so a folder that cannot be written stops the work with the
    // database untouched.
    const QString picturePath = writePicture(pictureFolder);

    // Colour IDs are set explicitly, 1 to 18, since items and the configuration row refer to them
    // by number.
    int id = 1;
    for (const PaletteColour &c : kPalette) {
        exec(db,
             QStringLiteral("INSERT INTO [Colours] ([ID], [Name], [Red], [Green], [Blue]) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {id++, QString::fromUtf8(c.name), c.red, c.green, c.blue});
    }

    exec(db, QStringLiteral("INSERT INTO [VPD] ([Name]) VALUES (?)"), {QStringLiteral("Main")});
    // The database chose the partition's ID, so it is read back; with one row in the table, MIN
    // gives exactly that row.
    QSqlQuery vpdQuery = db.query(QStringLiteral("SELECT MIN([ID]) FROM [VPD]"));
    vpdQuery.next();
    const int vpd = vpdQuery.value(0).toInt();

    // Values match columns by position only, so a new column needs its name, question mark and
    // value at the same place in all three lists. QRect's right() and bottom() name the last pixel
    // inside, 1023 and 767, and the added 1 stores the edges as 1024 and 768.
    exec(
        db,
        QStringLiteral(
            "INSERT INTO [config] ([Max Font], [Normal Font], [Background_Default], "
            "[Foreground_Default], [Bottom], [Full Screen], [Left], [Right], [Top], "
            "[Foreground2_Default], [Screen1_default], [Screen2_default], [Screen3_default], "
            "[Screen4_default], [Screen5_default], [VPD_Default], [Bar_colour], [Chord_colour], "
            "[Print Font], [Version], [Bar_screen], [Chord_screen], [Foreground3], [Foreground4], "
            "[Kensington], [Margin], [TabletMode], [BlankScreen], [Flag1], [Flag2], [Flag3], "
            "[Flag4]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {600, 400, int(Navy), int(White), kScreenRect.bottom() + 1, 1, kScreenRect.left(),
         kScreenRect.right() + 1, kScreenRect.top(), int(Yellow), 1, 4, 3, 7, 50, vpd, int(Grey),
         int(Red), 120, QString::fromLatin1(Schema::kCurrentVersion), int(Silver), int(Orange),
         int(LightCyan), int(LightGreen),
         // Presenter remotes send Page Up / Page Down for back and forward:
         // with this on they step one screen instead of jumping songs.
         1, 50, 0, 0, QStringLiteral("Christmas"), QStringLiteral("Easter"),
         QStringLiteral("Children"), QStringLiteral("Communion")});

    CItemsSet items(&db);
    // Opens the set on a filter that picks no stored item, as it is only used for adding here.
    items.Query(QStringLiteral("[ID]=0"), QString());
    for (const StarterItem &s : kItems) {
        items.AddNew();
        items.m_Title = QString::fromUtf8(s.title);
        // A picture item carries its file path in this field, and the path skips the line-end
        // conversion.
        items.m_Heading1 = s.type == 50 ? picturePath : crlf(s.heading1);
        items.m_Heading2 = crlf(s.heading2);
        items.m_Heading2_alt = crlf(s.heading2Alt);
        items.m_Field1 = crlf(s.field1);
        items.m_Field2 = crlf(s.field2);
        items.m_Type = s.type;
        items.m_Subtype = s.subtype;
        items.m_Background = s.background;
        items.m_Foreground = s.foreground;
        items.m_Foreground2 = s.foreground2;
        items.m_VPD = vpd;
        items.m_Transpose = s.transpose;
        items.m_PreferFlats = s.preferFlats;
        items.m_BPM = s.bpm;
        items.Update();
    }
    CScheduleSet schedules(&db);
    schedules.Query(QStringLiteral("[ID]=0"), QString());
    schedules.AddNew();
    schedules.m_Name = QStringLiteral("Sunday Morning");
    schedules.m_VPD = vpd;
    schedules.Update();
    // With the highest ID first, the current record is the schedule just added.
    schedules.Query(QString(), QStringLiteral("ID DESC"));
    const int scheduleId = schedules.m_ID;

    // Reads the items back in ID order, so that itemIds[n] belongs to kItems[n]. This holds
    // because the table started empty and IDs rise in the order of insertion.
    items.Query(QString(), QStringLiteral("ID"));
    QList<int> itemIds;
    while (!items.IsEOF()) {
        itemIds << items.m_ID;
        items.MoveNext();
    }

    CScheduleItemSet entries(&db);
    entries.Query(QStringLiteral("[ID]=0"), QString());
    int order = 1;
    for (const ScheduleUse &use : kSchedule) {
        entries.AddNew();
        entries.m_Schedule_ID = scheduleId;
        // An index outside the list would give 0 here, not a crash, so check kSchedule when kItems
        // gets shorter.
        entries.m_Item_ID = itemIds.value(use.itemIndex);
        entries.m_Item_Order = order++;
        // The 999 marker is stored as it stands, not replaced by the item's own transposition.
        entries.m_Transpose = use.transpose;
        entries.Update();
    }
}

void StarterLibrary::createFile(const QString &path)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        throw DatabaseError(
            QStringLiteral("Cannot create the folder \"%1\".").arg(info.absolutePath()));
    }
    // Build under a temporary name, then rename: a failure leaves no half library.
    const QString temp = path + QStringLiteral(".new");
    // A leftover from an interrupted run would otherwise be opened as a database that already has
    // tables.
    QFile::remove(temp);
    {
        // SQLite accepts an empty file as a new database. Creating it here gives the system's own
        // reason when the place is not writable, and the block closes the file before the database
        // opens it.
        QFile touch(temp);
        if (!touch.open(QIODevice::WriteOnly)) {
            throw DatabaseError(
                QStringLiteral("Cannot create \"%1\": %2").arg(temp, touch.errorString()));
        }
    }
    try {
        CDatabase db;
        db.open(QStringLiteral("SQLITE;") + temp);
        // Schema and content share one transaction.
        db.beginTransaction();
        try {
            Schema::create(db);
            populate(db, QDir(info.absolutePath()).filePath(QStringLiteral("pictures")));
            db.commit();
        } catch (...) {
            db.rollback();
            throw;
        }
        // Closed before the rename, since Windows refuses to rename a file that is still open.
        db.close();
    } catch (...) {
        // By now unwinding has destroyed db, which was local to the try block.
        QFile::remove(temp);
        throw;
    }
    // QFile::rename does not overwrite: if a file already exists at path, it stays and the call
    // ends in the error below.
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        throw DatabaseError(QStringLiteral("Cannot create the library \"%1\".").arg(path));
    }
}
