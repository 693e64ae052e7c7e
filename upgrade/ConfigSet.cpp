/*
 * Loads the first row of the config table into the fields of CConfigSet. defaultSql() builds the
 * SELECT from kColumns and Open() reads the values back by position, so the list and the reads
 * must keep the same order.
 */
#include "ConfigSet.h"

#include "UpgradeDatabase.h"
#include "UpgradeError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {
// The first 19 names match the shorts array in Open(), Version follows at index 19 as text, and
// the last four are integers at 20 to 23. A name added or moved here shifts each later read.
const char *const kColumns[] = {
    "Max Font",
    "Normal Font",
    "Foreground_Default",
    "Foreground2_Default",
    "Background_Default",
    "Full Screen",
    "Top",
    "Left",
    "Bottom",
    "Right",
    "VPD_Default",
    "Screen1_default",
    "Screen2_default",
    "Screen3_default",
    "Screen4_default",
    "Screen5_default",
    "Chord_colour",
    "Bar_colour",
    "Print Font",
    "Version",
    "Foreground3",
    "Foreground4",
    "Chord_screen",
    "Bar_screen",
};
} // namespace

QString CConfigSet::defaultSql()
{
    QStringList columns;
    for (const char *name : kColumns) {
        // The brackets let names with a space, such as Max Font, and SQL keywords, such as Left,
        // stand as column names.
        columns << QStringLiteral("[%1]").arg(QLatin1String(name));
    }
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM [config]");
}

void CConfigSet::Open()
{
    QSqlQuery query(m_db->db());
    query.setForwardOnly(true);
    if (!query.exec(defaultSql())) {
        throw CUpgradeError(CUpgradeDatabase::errorText(query.lastError()));
    }
    // An empty table is no error: the set counts as open, with m_eof true and the fields left as
    // they were.
    m_open = true;
    m_eof = !query.next();
    if (m_eof) {
        return;
    }
    int *const shorts[] = {
        &m_Max_Font,
        &m_Normal_Font,
        &m_Foreground_Default,
        &m_Foreground2_Default,
        &m_Background_Default,
        &m_Full_Screen,
        &m_Top,
        &m_Left,
        &m_Bottom,
        &m_Right,
        &m_VPD_Default,
        &m_Screen1_default,
        &m_Screen2_default,
        &m_Screen3_default,
        &m_Screen4_default,
        &m_Screen5_default,
        &m_Chord_colour,
        &m_Bar_colour,
        &m_Print_Font,
    };
    int column = 0;
    // A NULL or a text that is no number reads as 0.
    for (int *field : shorts) {
        *field = query.value(column++).toInt();
    }
    m_Version = query.value(column++).toString();
    m_Foreground3 = query.value(column++).toInt();
    m_Foreground4 = query.value(column++).toInt();
    m_Chord_screen = query.value(column++).toInt();
    m_Bar_screen = query.value(column++).toInt();
}
