/*
 * Turns the text of an airfoil coordinates file into one ordered outline, and an outline back into
 * text. Parsing splits the text into numbered lines of words, takes an optional name, reads the
 * rest as points and then decides the format from the first pair. Both formats leave in the same
 * point order, each point paired with its line number in the file. The first fault ends the parse
 * with an error that names the file and, where there is one, the line.
 */
#include "airfoil/coordinates.h"

#include "airfoil/text.h"

#include <algorithm>
#include <cmath>

namespace vortan::airfoil {

namespace {

struct Line {
    int number;
    std::vector<std::string> words;
};

// Blank lines are counted but not returned, so the numbers in error messages match what an editor
// shows.
std::vector<Line> splitLines(const std::string& text, std::vector<int>& blanks)
{
    std::vector<Line> lines;
    int number = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = text.size();
        ++number;
        Line line{number, {}};
        std::size_t i = pos;
        while (i < end) {
            while (i < end && (text[i] == ' ' || text[i] == '\t'))
                ++i;
            std::size_t j = i;
            while (j < end && text[j] != ' ' && text[j] != '\t')
                ++j;
            if (j > i)
                line.words.push_back(text.substr(i, j - i));
            i = j;
        }
        if (line.words.empty())
            blanks.push_back(number);
        else
            lines.push_back(std::move(line));
        if (end >= text.size())
            break;
        // A CR LF pair is one line end: in "a\r\nb" the end is at 1 and the next line starts at 3,
        // so no false blank line is counted.
        pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

// Read p only after true; on false it may be partly written.
bool twoNumbers(const Line& line, Point& p)
{
    return line.words.size() == 2 && parseNumber(line.words[0], p.x) && parseNumber(line.words[1], p.y);
}

// Tells a row of counts from a first point: coordinates near 1 0 fail the lower bound of 2, while
// 17 17 passes. The upper bound also keeps the later cast to size_t in range.
bool isCount(double v) { return v >= 2 && v <= 100000 && v == std::floor(v); }

} // namespace

CoordinatesResult parseCoordinates(const std::string& fileName, const std::string& text)
{
    CoordinatesResult r;
    Coordinates& c = r.coordinates;
    c.file = fileName;
    auto fail = [&](const char* key, int line, const std::string& what) {
        r.error.key = key;
        r.error.file = fileName;
        r.error.line = line;
        r.error.message = fileName + (line > 0 ? ", line " + std::to_string(line) : std::string()) + ": " + what;
        return r;
    };
    std::vector<int> blanks;
    const std::vector<Line> lines = splitLines(text, blanks);
    if (lines.empty())
        return fail("airfoil.file.few", 0, "the file holds no points; at least 10 are needed");
    std::size_t first = 0;
    Point p;
    // A first line of exactly two numbers is already data, and the name then falls back to the
    // file name below.
    if (!twoNumbers(lines[0], p)) {
        // The name line: the whole line as written, spaces and all.
        std::string name;
        for (const std::string& w : lines[0].words)
            name += (name.empty() ? "" : " ") + w;
        c.name = name;
        first = 1;
    }
    std::vector<Point> pts;
    std::vector<int> nums;
    for (std::size_t i = first; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // Words are checked before their number, so a stray word is reported itself rather than as
        // a wrong column count. Past both checks twoNumbers cannot fail, and its result is not
        // tested.
        for (const std::string& w : line.words) {
            double v;
            if (!parseNumber(w, v))
                return fail("airfoil.file.word", line.number, "\"" + w + "\" stands where a number belongs");
        }
        if (line.words.size() != 2)
            return fail("airfoil.file.columns", line.number,
                        "a point is two numbers, x and y; this line has " + std::to_string(line.words.size()));
        twoNumbers(line, p);
        pts.push_back(p);
        nums.push_back(line.number);
    }
    if (pts.empty())
        return fail("airfoil.file.few", lines.back().number, "the file holds no points; at least 10 are needed");

    if (isCount(pts[0].x) && isCount(pts[0].y)) {
        r.format = CoordinatesFormat::Lednicer;
        // Row 0 holds the counts, so the upper surface is pts[1] to pts[nu] and the lower one
        // starts at pts[nu + 1].
        const std::size_t nu = static_cast<std::size_t>(pts[0].x), nl = static_cast<std::size_t>(pts[0].y);
        if (nu + nl != pts.size() - 1)
            return fail("airfoil.file.count", nums[0],
                        "the counts say " + std::to_string(nu) + " upper and " + std::to_string(nl) +
                            " lower points, but " + std::to_string(pts.size() - 1) + " points follow");
        // Selig's order: the upper surface backwards, then the lower one.
        for (std::size_t i = nu; i >= 1; --i) {
            // With counts 3 and 3 the upper rows go out as 3, 2, 1, then the lower as 5, 6 if row
            // 4 equals row 1: five points. Leading edges that differ at all are both kept.
            c.points.push_back(pts[i]);
            c.lines.push_back(nums[i]);
        }
        for (std::size_t i = nu + 1; i < pts.size(); ++i) {
            if (i == nu + 1 && pts[i].x == pts[1].x && pts[i].y == pts[1].y)
                continue;  // the leading edge, in both lists
            c.points.push_back(pts[i]);
            c.lines.push_back(nums[i]);
        }
    } else {
        c.points = std::move(pts);
        c.lines = std::move(nums);
    }
    if (c.name.empty())
        c.name = fileName;
    return r;
}

ShapeResult shapeFromCoordinatesFile(const std::string& fileName, const std::string& text)
{
    const CoordinatesResult r = parseCoordinates(fileName, text);
    if (!r.ok())
        return {nullptr, r.error};
    return coordinatesShape(r.coordinates);
}

std::string writeCoordinates(const std::string& name, const std::vector<Point>& points, CoordinatesFormat format)
{
    std::string out = name + "\n";
    auto row = [&out](const Point& p) { out += " " + formatFull(p.x) + "  " + formatFull(p.y) + "\n"; };
    if (format == CoordinatesFormat::Selig) {
        for (const Point& p : points)
            row(p);
        return out;
    }
    // The leading edge is the point of least x, the first one on a tie.
    std::size_t le = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].x < points[le].x)
            le = i;
    // The leading edge is counted and written in both surfaces, so the counts add up to one more
    // than the points: five points with le = 2 give 3 and 3, rows 2, 1, 0 and then 2, 3, 4.
    out += " " + std::to_string(le + 1) + ".  " + std::to_string(points.size() - le) + ".\n\n";
    for (std::size_t i = le + 1; i-- > 0;)
        row(points[i]);
    out += "\n";
    for (std::size_t i = le; i < points.size(); ++i)
        row(points[i]);
    return out;
}

} // namespace vortan::airfoil
