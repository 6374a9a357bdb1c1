// SPDX-License-Identifier: GPL-3.0-or-later
#include "xmlInterface.h"

#include "LogCategories.h"
#include "NameText.h"
#include "RecordNumber.h"
#include "RecordText.h"
#include "SupportedIdMatch.h"
#include "XmlDocumentCache.h"
#include "XmlTreeCompare.h"

#include <QFile>

#include <tinyxml.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Maps a null attribute value or argument to an empty string, so the strcmp, strstr and
// SetAttribute calls below never receive a null pointer.
const char *textOf(const char *value)
{
    return value ? value : "";
}

// Turns the byte path callers pass into the QString key the document cache uses. QFile::decodeName
// applies the local file-name encoding, and a null path gives an empty QString.
QString pathOf(const char *path)
{
    return path ? QFile::decodeName(QByteArray(path)) : QString();
}

// Decimal text to a 64-bit number, read like recordNumber() but without the 32-bit limits.
long long toNumber64(const char *value)
{
    if (!value)
        return 0;
    // strtoll stops at the first character that is not a digit, so "12ab" reads as 12. A value out
    // of range is clamped to LLONG_MAX or LLONG_MIN, which the callers' LLONG_MAX check relies on.
    return std::strtoll(value, nullptr, 10);
}

// Copies a text attribute into a fixed-size record field. When the attribute is absent the field
// keeps whatever the caller put there, so callers' defaults survive a sparse element.
template <size_t N>
void copyAttribute(char (&field)[N], const TiXmlElement *element, const char *name)
{
    if (const char *value = element->Attribute(name))
        setRecordText(field, value);
}

// The number counterpart of copyAttribute: an absent attribute leaves *field untouched instead of
// zeroing it.
void copyNumber(int32_t *field, const TiXmlElement *element, const char *name)
{
    if (const char *value = element->Attribute(name))
        *field = recordNumber(value);
}

// ---- Lookups. E is TiXmlElement or const TiXmlElement. ----

// The first child element whose attribute of that name equals the key, byte for byte.
template <class E>
E *childByAttribute(E *parent, const char *name, const char *key)
{
    // A null parent lets callers chain lookups such as childByAttribute(childByName(...)) without
    // checking each step.
    if (!parent)
        return nullptr;
    // A null key is read as "", so it matches an attribute that is present but empty. A child that
    // lacks the attribute never matches.
    key = textOf(key);
    for (E *child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char *value = child->Attribute(name);
        if (value && std::strcmp(value, key) == 0)
            return child;
    }
    return nullptr;
}

// The first child element whose attribute of that name, read as a number, equals the number.
template <class E>
E *childByNumber(E *parent, const char *name, int number)
{
    // Unlike childByAttribute, this compares the number recordNumber reads from the text, not the
    // text itself.
    if (!parent)
        return nullptr;
    for (E *child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char *value = child->Attribute(name);
        if (value && recordNumber(value) == number)
            return child;
    }
    return nullptr;
}

// Only the first child element with this tag is returned; later siblings of the same name are
// never reached.
template <class E>
E *childByName(E *parent, const char *name)
{
    return parent ? parent->FirstChildElement(name) : nullptr;
}

// Profiles are root children told apart by their "index" text alone, so "01" and "1" name
// different profiles here.
template <class E>
E *profileOf(E *root, const char *profileKey)
{
    return childByAttribute(root, "index", profileKey);
}

// The custom lighting named by its index in the profile's `customLight` section.
template <class E>
E *customLedOf(E *profile, const char *ledIndex)
{
    return childByAttribute(childByName(profile, "customLight"), "index", ledIndex);
}

// Zones 0, 1 and 2 map to the light0, light1 and light2 sections. Any other zone gives null, which
// makes zoneOf return null and every zone reader or writer fall back or fail.
const char *zoneName(int zone)
{
    switch (zone) {
    case 0:
        return "light0";
    case 1:
        return "light1";
    case 2:
        return "light2";
    default:
        return nullptr;
    }
}

template <class E>
E *zoneOf(E *profile, int zone)
{
    const char *name = zoneName(zone);
    return name ? childByName(profile, name) : nullptr;
}

// Whether any attribute of the element has exactly this value.
bool bearsValue(const TiXmlElement *element, const char *key)
{
    // The key is compared against every attribute's value, whatever its name. A step therefore
    // "bears" a mark when any of its attributes equals it, not only the "mark" attribute.
    key = textOf(key);
    for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next()) {
        if (std::strcmp(a->Value(), key) == 0)
            return true;
    }
    return false;
}

// Whether any attribute value of the element contains the pattern.
bool containsValue(const TiXmlElement *element, const char *pattern)
{
    pattern = textOf(pattern);
    for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next()) {
        // strstr matches anywhere inside the value, so the pattern "A" is found in both "A" and
        // "CAB".
        if (std::strstr(a->Value(), pattern))
            return true;
    }
    return false;
}

// Walks back over text and comment nodes until it meets an element. It returns null when the
// element is the first element child.
TiXmlElement *previousSiblingElement(TiXmlElement *element)
{
    for (TiXmlNode *node = element->PreviousSibling(); node; node = node->PreviousSibling()) {
        if (TiXmlElement *previous = node->ToElement())
            return previous;
    }
    return nullptr;
}

TiXmlElement *appendElement(TiXmlElement *parent, const char *name)
{
    auto *element = new TiXmlElement(name);
    // LinkEndChild hands the new element to the parent, which then owns and deletes it, so callers
    // never free what this returns.
    parent->LinkEndChild(element);
    return element;
}

// A key's assignment, appended as the last item of a profile's `macro` section.
void appendKeyMapItem(TiXmlElement *section, const char *keyCode, const char *keyChar, const char *operateType,
                      const char *repeatNum, const char *mode, const char *Value)
{
    // The attributes are written with operateType before Value. getKeyMapValue scans attributes in
    // order and only counts a Value that follows operateType "1", so this order must be kept.
    TiXmlElement *item = appendElement(section, "item");
    item->SetAttribute("keyCode", textOf(keyCode));
    item->SetAttribute("keyChar", textOf(keyChar));
    item->SetAttribute("operateType", textOf(operateType));
    item->SetAttribute("repeatNum", textOf(repeatNum));
    item->SetAttribute("mode", textOf(mode));
    item->SetAttribute("Value", textOf(Value));
}

// ---- Record fields and their attributes, in the order the file holds them ----

// A number field of a record R and the attribute that holds it.
template <class R>
struct NumberField {
    // The attribute name the field is stored under in the XML.
    const char *name;
    // Pointer to the int32_t member, so one table drives both writeNumbers and readNumbers for a
    // record type.
    int32_t R::*field;
};

// Sets every field in table order. Each attribute is overwritten or added, so an element always
// ends with all of the table's attributes.
template <class R, size_t N>
void writeNumbers(TiXmlElement *element, const R &record, const NumberField<R> (&fields)[N])
{
    for (const NumberField<R> &f : fields)
        element->SetAttribute(f.name, record.*f.field);
}

// Only the attributes that are present are copied. Fields whose attribute is missing keep the
// values the record had before the call.
template <class R, size_t N>
void readNumbers(R *record, const TiXmlElement *element, const NumberField<R> (&fields)[N])
{
    for (const NumberField<R> &f : fields)
        copyNumber(&(record->*f.field), element, f.name);
}

// The order here is the attribute order written into each light item. The names also serve as the
// attributes an import keeps on config/lightN/item.
const NumberField<colorInfoData> kLightFields[] = {
    {"ledKeyboardOrSide", &colorInfoData::ledKeyboardOrSide},
    {"ledType", &colorInfoData::ledType},
    {"ledBrightness", &colorInfoData::ledBrightness},
    {"ledSpeed", &colorInfoData::ledSpeed},
    {"ledModeR", &colorInfoData::ledModeR},
    {"ledModeG", &colorInfoData::ledModeG},
    {"ledModeB", &colorInfoData::ledModeB},
    {"ledBgR", &colorInfoData::ledBgR},
    {"ledBgG", &colorInfoData::ledBgG},
    {"ledBgB", &colorInfoData::ledBgB},
    {"ledDirection", &colorInfoData::ledDirection},
    {"ledModeType", &colorInfoData::ledModeType},
    {"ledOpenOrClose", &colorInfoData::ledOpenOrClose},
    {"ledUpdate", &colorInfoData::ledUpdate},
};

// One colour swatch item. These names double as the attributes kept on config/customColor/item
// when a profile is imported.
const NumberField<CustomColorInfo> kColorFields[] = {
    {"index", &CustomColorInfo::index},   {"actionStatus", &CustomColorInfo::actionStatus},
    {"colorR", &CustomColorInfo::colorR}, {"colorG", &CustomColorInfo::colorG},
    {"colorB", &CustomColorInfo::colorB}, {"transparentNum", &CustomColorInfo::transparentNum},
};

// The file's order; the record starts with selectStatus.
const NumberField<DpiItemInfo> kDpiFields[] = {
    {"index", &DpiItemInfo::index},         {"selectStatus", &DpiItemInfo::selectStatus},
    {"isXY", &DpiItemInfo::isXY},           {"dpiX", &DpiItemInfo::dpiX},
    {"dpiY", &DpiItemInfo::dpiY},           {"dpiColorR", &DpiItemInfo::dpiColorR},
    {"dpiColorG", &DpiItemInfo::dpiColorG}, {"dpiColorB", &DpiItemInfo::dpiColorB},
};

// Indexed by the 0-based n that getFeature and setFeature take: n = 2 selects "feature3".
const char *const kFeatureNames[] = {"feature1", "feature2", "feature3", "feature4"};

// Writes the six text fields of one macro step as a new "item" appended at the end of the parent,
// so steps keep the order in which they are written.
void writeStep(TiXmlElement *parent, const MacroEventInfo &step)
{
    TiXmlElement *item = appendElement(parent, "item");
    item->SetAttribute("mark", recordText(step.mark).constData());
    item->SetAttribute("delay", recordText(step.delay).constData());
    item->SetAttribute("type", recordText(step.type).constData());
    item->SetAttribute("keyCode", recordText(step.keyCode).constData());
    item->SetAttribute("codeName", recordText(step.codeName).constData());
    item->SetAttribute("operateExplain", recordText(step.operateExplain).constData());
}

// Starts from a default MacroEventInfo, so a field whose attribute is missing keeps its default
// value.
MacroEventInfo readStep(const TiXmlElement *element)
{
    MacroEventInfo step;
    copyAttribute(step.mark, element, "mark");
    copyAttribute(step.delay, element, "delay");
    copyAttribute(step.type, element, "type");
    copyAttribute(step.keyCode, element, "keyCode");
    copyAttribute(step.codeName, element, "codeName");
    copyAttribute(step.operateExplain, element, "operateExplain");
    return step;
}

// The two text fields come first, then the six numbers. The attribute set matches the
// config/customLight/customLed/item entry that importedProfile keeps.
void writeLedItem(TiXmlElement *parent, const CustomLedItemInfo &item)
{
    TiXmlElement *element = appendElement(parent, "item");
    element->SetAttribute("keyCode", recordText(item.keyCode).constData());
    element->SetAttribute("codeName", recordText(item.codeName).constData());
    element->SetAttribute("indexX", item.indexX);
    element->SetAttribute("indexY", item.indexY);
    element->SetAttribute("colorR", item.colorR);
    element->SetAttribute("colorG", item.colorG);
    element->SetAttribute("colorB", item.colorB);
    element->SetAttribute("transparentNum", item.transparentNum);
}

// The counterpart of writeLedItem. Missing attributes leave the default CustomLedItemInfo values
// in place.
CustomLedItemInfo readLedItem(const TiXmlElement *element)
{
    CustomLedItemInfo item;
    copyAttribute(item.keyCode, element, "keyCode");
    copyAttribute(item.codeName, element, "codeName");
    copyNumber(&item.indexX, element, "indexX");
    copyNumber(&item.indexY, element, "indexY");
    copyNumber(&item.colorR, element, "colorR");
    copyNumber(&item.colorG, element, "colorG");
    copyNumber(&item.colorB, element, "colorB");
    copyNumber(&item.transparentNum, element, "transparentNum");
    return item;
}

// Appends read(child) for every child element of the parent; nothing when there is no parent.
template <class T, class Read>
void appendChildren(QList<T> *list, const TiXmlElement *parent, Read read)
{
    // The list is appended to, never cleared, so a caller that reuses a list gets the old entries
    // plus the new ones. Child elements are taken whatever their tag.
    if (!parent)
        return;
    for (const TiXmlElement *child = parent->FirstChildElement(); child; child = child->NextSiblingElement())
        list->append(read(child));
}

// ---- Sorted (index, name) lists ----

struct IndexName {
    // The index exactly as the file has it, or "" when the attribute is missing.
    std::string index;
    std::string name;
    // The index as recordNumber reads it, kept as the primary sort key.
    long long number;
};

// Every root child's index and name, first one kept per index text, ascending by the index
// read as a number and then by the index text.
std::vector<IndexName> sortedIndexNames(const TiXmlElement *root)
{
    // Example: root children with indexes "10", "2", "2" give the pairs "2" and "10", in that
    // order. Only the first "2" is kept, and "2" sorts before "10" because the numbers are
    // compared before the text.
    std::vector<IndexName> pairs;
    std::set<std::string> seen;
    for (const TiXmlElement *child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
        std::string index = textOf(child->Attribute("index"));
        // seen holds index texts, so duplicates are found by exact text. Children with no index
        // all share "" and only the first of them is listed.
        if (!seen.insert(index).second)
            continue;
        const long long number = recordNumber(index.c_str());
        pairs.push_back({std::move(index), textOf(child->Attribute("name")), number});
    }
    // When two texts read as the same number, the text comparison breaks the tie, which keeps the
    // order stable from one call to the next.
    std::sort(pairs.begin(), pairs.end(), [](const IndexName &a, const IndexName &b) {
        return a.number != b.number ? a.number < b.number : a.index < b.index;
    });
    return pairs;
}

// The reserve avoids reallocation. setRecordText then places each string into the fixed-size
// fields of IndexNameInfo.
QList<IndexNameInfo> toIndexNameList(const std::vector<IndexName> &pairs)
{
    QList<IndexNameInfo> list;
    list.reserve(int(pairs.size()));
    for (const IndexName &pair : pairs) {
        IndexNameInfo info;
        setRecordText(info.index, pair.index.c_str());
        setRecordText(info.name, pair.name.c_str());
        list.append(info);
    }
    return list;
}

// ---- Document access ----

// Runs f(root) on the parsed file; false (and f not run) when there is no root element.
template <class F>
bool withRoot(XmlDocumentCache &cache, const char *path, F &&f)
{
    // The shared_ptr holds the parsed document alive for the whole of f, so root stays valid even
    // if the cache replaces its entry meanwhile.
    const std::shared_ptr<const TiXmlDocument> document = cache.load(pathOf(path));
    const TiXmlElement *root = document ? document->RootElement() : nullptr;
    // Covers both a file that did not load and a document with no root element. In either case f
    // is never called.
    if (!root)
        return false;
    f(root);
    return true;
}

// Runs f(profile) on the profile named by its index; false when there is none.
template <class F>
bool withProfile(XmlDocumentCache &cache, const char *path, const char *profileKey, F &&f)
{
    // found is set only inside the callback, so it stays false when the file or the profile is
    // missing.
    bool found = false;
    withRoot(cache, path, [&](const TiXmlElement *root) {
        if (const TiXmlElement *profile = profileOf(root, profileKey)) {
            found = true;
            f(profile);
        }
    });
    return found;
}

// Runs f(root) on a copy of the parsed file and saves it when f returns true.
template <class F>
bool editRoot(XmlDocumentCache &cache, const char *path, F &&f)
{
    return cache.modify(pathOf(path), [&](TiXmlDocument &document) {
        TiXmlElement *root = document.RootElement();
        // Short-circuit order matters: f runs only when a root exists, and a false from f tells
        // modify not to save.
        return root && f(root);
    });
}

// Runs f(profile) on the profile named by its index and saves when f returns true.
// Many calls set what the profile holds already (a load echoes the values it read): f runs on a copy
// of that profile first, and when it changes nothing the whole document is neither copied nor
// compared, and the file is left as it is. f must act on the profile alone, the same way each time.
template <class F>
bool editProfile(XmlDocumentCache &cache, const char *path, const char *profileKey, F &&f)
{
    // held becomes true only when f succeeds on the trial and the trial still matches the stored
    // profile, that is, when f would change nothing.
    bool held = false;
    withProfile(cache, path, profileKey, [&](const TiXmlElement *profile) {
        // Clone copies the profile subtree into a detached node owned by trial. The stored shared
        // document is never touched.
        const std::unique_ptr<TiXmlNode> trial(profile->Clone());
        // A false from f on the trial also leads to the full edit below, where f runs again and
        // gets a second chance to report its failure.
        held = f(trial->ToElement()) && sameXmlTree(*trial, *profile);
    });
    // Returning here skips the document copy in editRoot, so a call that only echoes current
    // values neither writes the file nor marks it changed.
    if (held)
        return true;
    // When the profile has disappeared since the trial, profileOf returns null and the callback
    // returns false, so nothing is saved.
    return editRoot(cache, path, [&](TiXmlElement *root) {
        TiXmlElement *profile = profileOf(root, profileKey);
        return profile && f(profile);
    });
}

// What a profile holds: each element by its path below the root, with the attributes the
// program reads and writes on it. An import keeps these and drops everything else.
struct KnownElement {
    // A slash-separated path of element tags from the profile element down, for example
    // "config/macro/item".
    const char *path;
    // The attribute names kept on that element. An empty list strips every attribute from it.
    std::vector<const char *> attributes;
};

const std::vector<KnownElement> &knownProfileElements()
{
    // Built once, on first use. The light, color and dpi lists are taken from the field tables, so
    // adding a field to a table also keeps it on import.
    static const std::vector<KnownElement> known = [] {
        std::vector<const char *> light;
        for (const NumberField<colorInfoData> &f : kLightFields)
            light.push_back(f.name);
        std::vector<const char *> color;
        for (const NumberField<CustomColorInfo> &f : kColorFields)
            color.push_back(f.name);
        std::vector<const char *> dpi;
        for (const NumberField<DpiItemInfo> &f : kDpiFields)
            dpi.push_back(f.name);
        // The three zones share one attribute list. This includes linkStatus, which
        // addProfileConfig writes only on light1 and light2 for deviceType 1.
        const std::vector<const char *> zone = {"usingIndex", "ledOpenOrClose", "SynchronizeStatus", "linkStatus"};
        return std::vector<KnownElement>{
            {"config", {"index", "name", "proFileAppName", "proFileAppIco"}},
            {"config/light0", zone},
            {"config/light1", zone},
            {"config/light2", zone},
            {"config/light0/item", light},
            {"config/light1/item", light},
            {"config/light2/item", light},
            {"config/customColor", {}},
            {"config/customColor/item", color},
            {"config/customLight", {}},
            {"config/customLight/customLed", {"index", "name", "isUsing", "usingFlagIndex"}},
            {"config/customLight/customLed/item",
             {"keyCode", "codeName", "indexX", "indexY", "colorR", "colorG", "colorB", "transparentNum"}},
            {"config/ribbon", {}},
            {"config/onboardBinding", {}},
            {"config/macro", {}},
            {"config/macro/item", {"keyCode", "keyChar", "operateType", "repeatNum", "mode", "Value"}},
            {"config/dpi", {"usingIndex"}},
            {"config/dpi/item", dpi},
            {"config/function", {}},
            {"config/function/Setting", {"feature1", "feature2", "feature3", "feature4"}},
            {"config/bindMacro", {}},
            {"config/bindMacro/macro", {"index", "name"}},
            {"config/bindMacro/macro/item", {"mark", "delay", "type", "keyCode", "codeName", "operateExplain"}},
        };
    }();
    return known;
}

// A linear search over about two dozen entries. Returns null for any path not listed, including
// the empty path keepKnown uses for nodes that are not elements.
const KnownElement *knownElement(const std::string &path)
{
    for (const KnownElement &element : knownProfileElements()) {
        if (path == element.path)
            return &element;
    }
    return nullptr;
}

// Keeps, below the element at the path, only the known elements and attributes.
void keepKnown(TiXmlElement *element, const KnownElement &known, const std::string &path)
{
    // Names are collected first and removed afterwards. Removing an attribute while walking the
    // list with a->Next() would leave the loop on a deleted attribute.
    std::vector<std::string> dropped;
    for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next()) {
        const bool kept = std::any_of(known.attributes.begin(), known.attributes.end(),
                                      [&](const char *name) { return std::strcmp(name, a->Name()) == 0; });
        if (!kept)
            dropped.push_back(a->Name());
    }
    for (const std::string &name : dropped)
        element->RemoveAttribute(name.c_str());

    TiXmlNode *child = element->FirstChild();
    while (child) {
        // next is read before the child may be removed, because RemoveChild deletes the node.
        TiXmlNode *next = child->NextSibling();
        TiXmlElement *childElement = child->ToElement();
        // Text and comment nodes get an empty path, which knownElement never finds, so they are
        // removed along with unknown elements.
        const std::string childPath = childElement ? path + '/' + childElement->Value() : std::string();
        const KnownElement *childKnown = childElement ? knownElement(childPath) : nullptr;
        // Known children are pruned recursively. An unknown child is dropped with its whole
        // subtree: under "config/macro", an "item" is kept and an "extra" element vanishes with
        // everything inside it.
        if (childKnown)
            keepKnown(childElement, *childKnown, childPath);
        else
            element->RemoveChild(child);
        child = next;
    }
}

// A profile taken from a file made elsewhere, cut down to what a profile holds; null when the
// element is no profile (a macro of a macro library, say).
std::unique_ptr<TiXmlElement> importedProfile(std::unique_ptr<TiXmlElement> copy)
{
    // A macro-library macro or any other root child whose tag is not "config" gives null, which
    // makes the import calls log a warning and fail.
    if (!copy || std::strcmp(copy->Value(), "config") != 0)
        return nullptr;
    // This path always exists in knownProfileElements, so the dereference always has an entry to
    // point at.
    keepKnown(copy.get(), *knownElement("config"), "config");
    // Only a name that is present is cleaned; a missing name stays missing. The name goes from
    // UTF-8 through NameText::cleaned and back to UTF-8.
    if (const char *name = copy->Attribute("name")) {
        const QString cleaned = NameText::cleaned(QString::fromUtf8(name));
        copy->SetAttribute("name", cleaned.toUtf8().constData());
    }
    return copy;
}

// The empty store layout: an XML declaration followed by a "Parameters" root whose profileIndex
// starts at "1". Profile files, exports and macro files all start from it.
TiXmlDocument newProfileDocument()
{
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    root->SetAttribute("profileIndex", "1");
    document.LinkEndChild(root);
    return document;
}

// Does not check for an existing macro with the same index. addMacroWithItems performs that check
// itself before calling this.
TiXmlElement *appendMacro(TiXmlElement *root, const char *index, const char *name, const QList<MacroEventInfo> &steps)
{
    TiXmlElement *macro = appendElement(root, "macro");
    macro->SetAttribute("index", textOf(index));
    macro->SetAttribute("name", textOf(name));
    for (const MacroEventInfo &step : steps)
        writeStep(macro, step);
    return macro;
}

// A copy of the profile named by its index in the file; null when there is none.
std::unique_ptr<TiXmlElement> cloneProfile(XmlDocumentCache &cache, const char *path, const char *profileKey)
{
    // copy stays null when the file, its root or the profile is missing, which is what every
    // caller tests for.
    std::unique_ptr<TiXmlElement> copy;
    // Clone returns a TiXmlNode; the static_cast is sound because profileOf only returns elements.
    withProfile(cache, path, profileKey,
                [&](const TiXmlElement *profile) { copy.reset(static_cast<TiXmlElement *>(profile->Clone())); });
    return copy;
}

}  // namespace

// ============================================================================================

xmlInterface::xmlInterface()
    : QObject(nullptr)
    , m_cache(std::make_unique<XmlDocumentCache>())
{
    // Every file the cache refuses becomes a RefusedFile with no aside path, and goes through
    // addRefused like the files noted by hand.
    m_cache->setRefusalHandler([this](const QString &path, const QString &reason) {
        RefusedFile file;
        file.path = path;
        file.reason = reason;
        addRefused(file);
    });
}

xmlInterface::~xmlInterface()
{
    // The handler captures this, so it is cleared before the members, the cache among them, are
    // destroyed after this body.
    m_cache->setRefusalHandler(nullptr);
}

// ---- Files the store would not read ----

QList<xmlInterface::RefusedFile> xmlInterface::refusedFiles() const
{
    // Returns a copy taken under the lock, so callers may read it while other threads add
    // refusals.
    std::lock_guard<std::mutex> locker(m_refusedMutex);
    return m_refused;
}

void xmlInterface::noteSetAside(const QString &path, const QString &asidePath)
{
    // A fixed reason, so every file set aside is reported in the same words.
    noteUnreadable(path, QStringLiteral("it could not be read and was set aside"), asidePath);
}

void xmlInterface::noteUnreadable(const QString &path, const QString &reason, const QString &asidePath)
{
    RefusedFile file;
    file.path = path;
    file.reason = reason;
    file.asidePath = asidePath;
    addRefused(file);
}

// Flags every entry with this path and aside path. Since addRefused keeps one entry per pair, that
// is at most one entry.
void xmlInterface::markNamed(const QString &path, const QString &asidePath)
{
    std::lock_guard<std::mutex> locker(m_refusedMutex);
    for (RefusedFile &file : m_refused) {
        if (file.path == path && file.asidePath == asidePath)
            file.named = true;
    }
}

void xmlInterface::setLogWriter(std::function<void(const QString &line)> writer)
{
    // Shares the refusal mutex so that addRefused never reads m_logWriter while it is being
    // replaced.
    std::lock_guard<std::mutex> locker(m_refusedMutex);
    m_logWriter = std::move(writer);
}

void xmlInterface::addRefused(const RefusedFile &file)
{
    std::function<void(const QString &)> writer;
    bool known = false;
    {
        std::lock_guard<std::mutex> locker(m_refusedMutex);
        // An entry counts as the same file only when both path and aside path match. The same path
        // set aside twice under different names gives two entries.
        for (const RefusedFile &listed : qAsConst(m_refused))
            known = known || (listed.path == file.path && listed.asidePath == file.asidePath);
        if (!known)
            m_refused.append(file);
        // The writer is copied under the lock and called after the lock is released, so a writer
        // that calls back into this object cannot deadlock on m_refusedMutex.
        writer = m_logWriter;
    }
    // Every refusal goes to the log; the list names each file once.
    QString line = QStringLiteral("-------------------- *** XML file not read: %1: %2").arg(file.path, file.reason);
    // Example: path "a.xml", reason "bad" and aside "a.bak" give the line "... XML file not read:
    // a.xml: bad (kept as a.bak) *** ----...".
    if (!file.asidePath.isEmpty())
        line += QStringLiteral(" (kept as %1)").arg(file.asidePath);
    if (writer)
        writer(line + QStringLiteral(" *** --------------------"));
    // The signal fires once per new entry, while the log line is written on every call.
    if (!known)
        emit sigFileRefused(file.path);
}

// ---- Documents and lookups ----

xmlInterface::Batch::Batch(xmlInterface *xml)
    : m_xml(xml)
{
    // A null xml leaves the batch closed, so commit returns false and the destructor does nothing.
    if (m_xml) {
        m_xml->m_cache->beginBatch();
        m_open = true;
    }
}

xmlInterface::Batch::~Batch()
{
    // A batch dropped without commit ends with false, the flag commit passes as true.
    if (m_open)
        m_xml->m_cache->endBatch(false);
}

QByteArray xmlInterface::Batch::scratchFile(const QByteArray &name)
{
    // Shared by all batches and atomic, so each scratch path is unique across threads: the first
    // call gives ":scratch/1/<name>", the next ":scratch/2/<name>".
    static std::atomic<quint64> counter{0};
    // Under a name no file has: the store never reads it from disk, and never writes it.
    const QByteArray path = ":scratch/" + QByteArray::number(++counter) + '/' + name;
    // A closed batch still hands out the path but does not register it with the cache.
    if (m_open)
        m_xml->m_cache->addScratch(pathOf(path.constData()));
    return path;
}

bool xmlInterface::Batch::commit()
{
    if (!m_open)
        return false;
    // Cleared before endBatch, so the destructor does not end the same batch a second time,
    // whatever endBatch returns.
    m_open = false;
    return m_xml->m_cache->endBatch(true);
}

bool xmlInterface::createXmlFile(const char *path)
{
    // The cache receives a fresh document holding only the declaration and the Parameters root.
    return m_cache->create(pathOf(path), newProfileDocument());
}

XmlFoundNode xmlInterface::findNodeByValue(const char *path, const char *key)
{
    // The lookup runs on the shared document first, so a missing index costs no copy.
    const std::shared_ptr<const TiXmlDocument> shared = m_cache->load(pathOf(path));
    if (!shared || !childByAttribute(shared->RootElement(), "index", key))
        return XmlFoundNode();
    // The copy constructor duplicates the whole tree, so the result owns a document the caller may
    // change without touching the cached one.
    auto document = std::make_unique<TiXmlDocument>(*shared);
    // The element is found again in the copy so that the pointer refers into the document the
    // result owns.
    TiXmlElement *element = childByAttribute(document->RootElement(), "index", key);
    return XmlFoundNode(std::move(document), element);
}

bool xmlInterface::deleteNodeByValue(const char *path, const char *key)
{
    return editRoot(*m_cache, path, [&](TiXmlElement *root) {
        TiXmlElement *child = childByAttribute(root, "index", key);
        // A missing index counts as success; only a failed RemoveChild makes the edit report
        // false.
        return !child || root->RemoveChild(child);
    });
}

// Fails without saving when no root child has the index. Otherwise it sets name, adding the
// attribute if it was absent.
bool xmlInterface::renameNode(const char *path, const char *key, const char *name)
{
    return editRoot(*m_cache, path, [&](TiXmlElement *root) {
        TiXmlElement *child = childByAttribute(root, "index", key);
        if (!child)
            return false;
        child->SetAttribute("name", textOf(name));
        return true;
    });
}

void xmlInterface::getNodeIndexName(const char *path, const char *key, NodeIndexName *info)
{
    if (!info)
        return;
    withRoot(*m_cache, path, [&](const TiXmlElement *root) {
        const TiXmlElement *child = childByAttribute(root, "index", key);
        if (!child)
            return;
        // The name is whatever attribute follows "index" on the element, whatever that attribute
        // is called. For index="3" name="Game" this gives 3 and "Game"; an element with no
        // attribute after index leaves info->name untouched.
        for (const TiXmlAttribute *a = child->FirstAttribute(); a; a = a->Next()) {
            if (std::strcmp(a->Name(), "index") != 0)
                continue;
            info->index = recordNumber(a->Value());
            if (const TiXmlAttribute *next = a->Next())
                setRecordText(info->name, next->Value());
            break;
        }
    });
}

// ---- Profiles ----

int xmlInterface::getProfileIndex(const char *path)
{
    // 1 is returned when the file, its root or the profileIndex attribute is missing.
    int index = 1;
    withRoot(*m_cache, path, [&](const TiXmlElement *root) {
        if (const char *value = root->Attribute("profileIndex"))
            index = recordNumber(value);
    });
    return index;
}

bool xmlInterface::setProfileIndex(const char *path, int index)
{
    // The callback always succeeds, so the save depends only on the file having a root.
    return editRoot(*m_cache, path, [&](TiXmlElement *root) {
        root->SetAttribute("profileIndex", index);
        return true;
    });
}

// Appends a new config element with the full default layout. It does not check whether a profile
// with this index already exists.
bool xmlInterface::addProfileConfig(const char *path, const char *index, const char *name, const char *proFileAppName,
                                    const char *proFileAppIco, int deviceType)
{
    return editRoot(*m_cache, path, [&](TiXmlElement *root) {
        TiXmlElement *config = appendElement(root, "config");
        config->SetAttribute("index", textOf(index));
        config->SetAttribute("name", textOf(name));
        config->SetAttribute("proFileAppName", textOf(proFileAppName));
        config->SetAttribute("proFileAppIco", textOf(proFileAppIco));

        // Only light0 carries the ledOpenOrClose and SynchronizeStatus attributes, which
        // getLightSwitch and getSynchronizeStatus read from zone 0.
        TiXmlElement *light0 = appendElement(config, "light0");
        light0->SetAttribute("usingIndex", "2");
        light0->SetAttribute("ledOpenOrClose", "0");
        light0->SetAttribute("SynchronizeStatus", "0");
        // linkStatus is written on light1 and light2 only when deviceType is 1. For other device
        // types getLinkStatus falls back to 0.
        for (const char *zone : {"light1", "light2"}) {
            TiXmlElement *light = appendElement(config, zone);
            light->SetAttribute("usingIndex", "2");
            if (deviceType == 1)
                light->SetAttribute("linkStatus", "0");
        }
        // These sections start empty. The adders below fail when their section is missing, so
        // every profile needs them.
        for (const char *section : {"customColor", "customLight", "ribbon", "onboardBinding", "macro", "dpi"})
            appendElement(config, section);
        // One Setting child under function, with feature4 defaulting to 1 and the other three to
        // 0.
        TiXmlElement *setting = appendElement(appendElement(config, "function"), "Setting");
        setting->SetAttribute("feature1", "0");
        setting->SetAttribute("feature2", "0");
        setting->SetAttribute("feature3", "0");
        setting->SetAttribute("feature4", "1");
        appendElement(config, "bindMacro");
        return true;
    });
}

void xmlInterface::getProfileList(const char *path, QList<IndexNameInfo> *list)
{
    if (!list)
        return;
    // *list is replaced as a whole when the file has a root and left as it was otherwise.
    withRoot(*m_cache, path, [&](const TiXmlElement *root) { *list = toIndexNameList(sortedIndexNames(root)); });
}

// Fields with no matching attribute, and all fields when the profile is missing, keep the values
// the caller passed in.
void xmlInterface::getProfileInfo(const char *path, const char *profileKey, ProfileConfigInfo *info)
{
    if (!info)
        return;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        copyAttribute(info->index, profile, "index");
        copyAttribute(info->name, profile, "name");
        copyAttribute(info->proFileAppName, profile, "proFileAppName");
        copyAttribute(info->proFileAppIco, profile, "proFileAppIco");
    });
}

// Goes through editProfile, so writing back the same three values leaves the file untouched.
bool xmlInterface::setProfileInfo(const char *path, const char *profileKey, const char *name,
                                  const char *proFileAppName, const char *proFileAppIco)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        profile->SetAttribute("name", textOf(name));
        profile->SetAttribute("proFileAppName", textOf(proFileAppName));
        profile->SetAttribute("proFileAppIco", textOf(proFileAppIco));
        return true;
    });
}

// ---- Key assignments ----

bool xmlInterface::addKeyMapItem(const char *path, const char *profileKey, const char *keyCode, const char *keyChar,
                                 const char *operateType, const char *repeatNum, const char *mode, const char *Value)
{
    // No check for a duplicate keyCode is made, so two items for one key can coexist.
    // getKeyMapItems and the delete and replace calls only ever see the first of them.
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *section = childByName(profile, "macro");
        if (!section)
            return false;
        appendKeyMapItem(section, keyCode, keyChar, operateType, repeatNum, mode, Value);
        return true;
    });
}

bool xmlInterface::deleteKeyMapItem(const char *path, const char *profileKey, const char *keyCode)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *section = childByName(profile, "macro");
        if (!section)
            return false;
        TiXmlElement *item = childByAttribute(section, "keyCode", keyCode);
        // A missing macro section fails, but a key with no item counts as success.
        return !item || section->RemoveChild(item);
    });
}

bool xmlInterface::replaceKeyMapItem(const char *path, const char *profileKey, const char *keyCode, const char *keyChar,
                                     const char *operateType, const char *repeatNum, const char *mode,
                                     const char *Value)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *section = childByName(profile, "macro");
        if (!section)
            return false;
        // Only the first item with this keyCode is removed, and the new one goes to the end. With
        // items A, B, C, replacing B leaves A, C, B.
        if (TiXmlElement *old = childByAttribute(section, "keyCode", keyCode))
            section->RemoveChild(old);
        appendKeyMapItem(section, keyCode, keyChar, operateType, repeatNum, mode, Value);
        return true;
    });
}

void xmlInterface::getKeyMapItems(const char *path, const char *profileKey, const char *keyCode, CustomKeyInfo *info)
{
    if (!info)
        return;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        // The first item whose keyCode matches is read. When there is none, *info keeps the
        // caller's values.
        const TiXmlElement *item = childByAttribute(childByName(profile, "macro"), "keyCode", keyCode);
        if (!item)
            return;
        copyAttribute(info->keyCode, item, "keyCode");
        copyAttribute(info->keyChar, item, "keyChar");
        copyAttribute(info->operateType, item, "operateType");
        copyAttribute(info->repeatNum, item, "repeatNum");
        copyAttribute(info->mode, item, "mode");
        copyAttribute(info->Value, item, "Value");
    });
}

void xmlInterface::getKeyMapCodes(const char *path, const char *profileKey, QStringList *codes)
{
    if (!codes)
        return;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        const TiXmlElement *section = childByName(profile, "macro");
        if (!section)
            return;
        // Codes are appended in file order, and items without a keyCode attribute are skipped. The
        // list is not cleared first.
        for (const TiXmlElement *item = section->FirstChildElement(); item; item = item->NextSiblingElement()) {
            if (const char *code = item->Attribute("keyCode"))
                codes->append(QString::fromUtf8(code));
        }
    });
}

// False also when the file, the profile or the macro section is missing.
bool xmlInterface::hasKeyMapItem(const char *path, const char *profileKey, const char *keyCode)
{
    bool found = false;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        found = childByAttribute(childByName(profile, "macro"), "keyCode", keyCode) != nullptr;
    });
    return found;
}

int xmlInterface::getKeyMapValue(const char *path, const char *profileKey, const char *macroIndex)
{
    // -1 means the profile was not found; 0 means it was found but nothing is bound to this macro.
    int count = -1;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        count = 0;
        const TiXmlElement *section = childByName(profile, "macro");
        if (!section)
            return;
        const char *wanted = textOf(macroIndex);
        for (const TiXmlElement *item = section->FirstChildElement(); item; item = item->NextSiblingElement()) {
            // A macro binding: operateType "1", then a Value equal to the macro's index.
            bool isMacro = false;
            // Relies on attribute order: a Value counts only after an operateType of "1" on the
            // same item, and isMacro resets after each count so one item counts at most once.
            for (const TiXmlAttribute *a = item->FirstAttribute(); a; a = a->Next()) {
                if (std::strcmp(a->Name(), "operateType") == 0 && std::strcmp(a->Value(), "1") == 0) {
                    isMacro = true;
                } else if (isMacro && std::strcmp(a->Name(), "Value") == 0 && std::strcmp(a->Value(), wanted) == 0) {
                    ++count;
                    isMacro = false;
                }
            }
        }
    });
    return count;
}

// ---- Bound macros ----

bool xmlInterface::addBindMacro(const char *path, const char *profileKey, const QList<MacroEventInfo> &steps,
                                const char *macroIndex, const char *name)
{
    // Appends a new bound macro with its steps. It does not check whether the index is already
    // used.
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *section = childByName(profile, "bindMacro");
        if (!section)
            return false;
        TiXmlElement *macro = appendElement(section, "macro");
        macro->SetAttribute("index", textOf(macroIndex));
        macro->SetAttribute("name", textOf(name));
        for (const MacroEventInfo &step : steps)
            writeStep(macro, step);
        return true;
    });
}

bool xmlInterface::deleteBindMacro(const char *path, const char *profileKey, const char *macroKey)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *section = childByName(profile, "bindMacro");
        if (!section)
            return false;
        TiXmlElement *macro = childByAttribute(section, "index", macroKey);
        // A missing bindMacro section fails; a missing macro counts as success.
        return !macro || section->RemoveChild(macro);
    });
}

void xmlInterface::getBindMacroItems(const char *path, const char *profileKey, const char *macroKey,
                                     QList<MacroEventInfo> *steps)
{
    if (!steps)
        return;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        const TiXmlElement *macro = childByAttribute(childByName(profile, "bindMacro"), "index", macroKey);
        if (!macro)
            return;
        // Only children tagged "item" are read here, whereas getMacroItems takes every child
        // element of a library macro.
        for (const TiXmlElement *item = macro->FirstChildElement("item"); item; item = item->NextSiblingElement("item"))
            steps->append(readStep(item));
    });
}

// ---- Copies between files ----

int xmlInterface::exportProfile(const char *sourcePath, const char *targetPath, const char *profileKey, bool nextIndex)
{
    // The source profile is copied before the target is opened, so the source and target may be
    // the same file.
    const std::unique_ptr<TiXmlElement> copy = cloneProfile(*m_cache, sourcePath, profileKey);
    if (!copy)
        return 0;
    if (nextIndex) {
        // Held at the limit: a key beyond 64 bits must not overflow.
        const long long key = toNumber64(profileKey);
        // With nextIndex, key "7" is written as "8". A key at LLONG_MAX, which is also where
        // strtoll clamps longer numbers, is written unchanged.
        copy->SetAttribute("index", std::to_string(key < LLONG_MAX ? key + 1 : key).c_str());
    }
    // The copy is appended without checking whether the target already has a profile with that
    // index.
    const bool written = editRoot(*m_cache, targetPath, [&](TiXmlElement *root) {
        root->InsertEndChild(*copy);
        return true;
    });
    return written ? 1 : 0;
}

int xmlInterface::exportProfilesTo(const char *targetPath, const QList<ExportedProfile> &profiles, bool fresh)
{
    // Every profile is copied before the target is touched, so one missing profile returns 0 and
    // leaves the target as it was.
    std::vector<std::unique_ptr<TiXmlElement>> copies;
    for (const ExportedProfile &profile : profiles) {
        std::unique_ptr<TiXmlElement> copy =
            cloneProfile(*m_cache, profile.sourcePath.constData(), profile.profileKey.constData());
        if (!copy)
            return 0;
        if (profile.nextIndex) {
            const long long key = toNumber64(profile.profileKey.constData());
            copy->SetAttribute("index", std::to_string(key < LLONG_MAX ? key + 1 : key).c_str());
        }
        copies.push_back(std::move(copy));
    }
    const auto append = [&](TiXmlElement *root) {
        for (const std::unique_ptr<TiXmlElement> &copy : copies)
            root->InsertEndChild(*copy);
        return true;
    };
    // The empty template is both the base for a fresh file and the document handed to
    // modifyOrCreate.
    const TiXmlDocument empty = newProfileDocument();
    bool written = false;
    // fresh builds the whole file in memory and creates it in one call; otherwise the copies are
    // appended after what the target already holds.
    if (fresh) {
        TiXmlDocument document = empty;
        append(document.RootElement());
        written = m_cache->create(pathOf(targetPath), document);
    } else {
        written = m_cache->modifyOrCreate(pathOf(targetPath), empty, [&](TiXmlDocument &document) {
            TiXmlElement *root = document.RootElement();
            return root && append(root);
        });
    }
    return written ? 1 : 0;
}

int xmlInterface::importProfile(const char *targetPath, const char *sourcePath, const char *profileKey)
{
    // The source element is pruned to the known layout and its name cleaned before the target is
    // opened; a source that is not a profile stops here.
    const std::unique_ptr<TiXmlElement> copy = importedProfile(cloneProfile(*m_cache, sourcePath, profileKey));
    if (!copy) {
        qCWarning(lcData) << "XML store: no profile to import in" << pathOf(sourcePath);
        return 0;
    }
    const bool written = editRoot(*m_cache, targetPath, [&](TiXmlElement *root) {
        // The list is sorted by number, so its last entry holds the highest index. Indexes 1, 3
        // and 2 give a new index of 4.
        const std::vector<IndexName> list = sortedIndexNames(root);
        // With no profiles yet, highest stays -1 and the import receives index "0".
        long long highest = -1;
        if (!list.empty())
            highest = std::max(highest, list.back().number);
        // Refuses rather than write an index past INT_MAX, which the int-based calls could not
        // address.
        if (highest >= INT_MAX) {
            qCWarning(lcData) << "XML store: no index left after" << highest << "in" << pathOf(targetPath);
            return false;
        }
        copy->SetAttribute("index", std::to_string(highest + 1).c_str());
        root->InsertEndChild(*copy);
        return true;
    });
    return written ? 1 : 0;
}

bool xmlInterface::importProfileWithIndex(const char *targetPath, int index, const char *sourcePath,
                                          const char *profileKey)
{
    const std::unique_ptr<TiXmlElement> copy = importedProfile(cloneProfile(*m_cache, sourcePath, profileKey));
    if (!copy) {
        qCWarning(lcData) << "XML store: no profile to import in" << pathOf(sourcePath);
        return false;
    }
    // The caller's index is used as is, with no check for a clash in the target.
    copy->SetAttribute("index", index);
    return editRoot(*m_cache, targetPath, [&](TiXmlElement *root) {
        root->InsertEndChild(*copy);
        return true;
    });
}

// Unlike importProfileWithIndex, the copy is neither pruned nor renamed; every element and
// attribute of the source profile is kept.
bool xmlInterface::copyProfileWithIndex(const char *targetPath, int index, const char *sourcePath,
                                        const char *profileKey)
{
    const std::unique_ptr<TiXmlElement> copy = cloneProfile(*m_cache, sourcePath, profileKey);
    if (!copy)
        return false;
    copy->SetAttribute("index", index);
    return editRoot(*m_cache, targetPath, [&](TiXmlElement *root) {
        root->InsertEndChild(*copy);
        return true;
    });
}

bool xmlInterface::replaceProfile(const char *targetPath, const char *sourcePath, const char *profileKey)
{
    const std::unique_ptr<TiXmlElement> copy = cloneProfile(*m_cache, sourcePath, profileKey);
    if (!copy)
        return false;
    return editRoot(*m_cache, targetPath, [&](TiXmlElement *root) {
        // The old profile is looked up in the target by the same key as the source. When the
        // target has no such profile, the edit fails and nothing is saved.
        TiXmlElement *old = childByAttribute(root, "index", profileKey);
        if (!old || !root->RemoveChild(old))
            return false;
        // The replacement goes to the end of the root, not to the position the old profile held.
        root->InsertEndChild(*copy);
        return true;
    });
}

// ---- Lighting ----

bool xmlInterface::addLightItem(const char *path, const char *profileKey, colorInfoData data)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        // The zone is taken from the record itself, so data.ledKeyboardOrSide must be 0, 1 or 2 or
        // the add fails.
        TiXmlElement *zone = zoneOf(profile, data.ledKeyboardOrSide);
        if (!zone)
            return false;
        writeNumbers(appendElement(zone, "item"), data, kLightFields);
        return true;
    });
}

bool xmlInterface::getLightItem(const char *path, const char *profileKey, int zone, int ledType, colorInfoData *data)
{
    bool found = false;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        const TiXmlElement *item = childByNumber(zoneOf(profile, zone), "ledType", ledType);
        if (!item)
            return;
        found = true;
        // data may be null, as hasLightItem passes it, to test only whether the item exists.
        if (data)
            readNumbers(data, item, kLightFields);
    });
    return found;
}

bool xmlInterface::modifyLightItem(const char *path, const char *profileKey, int zone, int ledType, colorInfoData data)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *item = childByNumber(zoneOf(profile, zone), "ledType", ledType);
        if (!item)
            return false;
        // All fields are rewritten, ledType included, so a data.ledType different from the
        // looked-up ledType moves the item to the new type.
        writeNumbers(item, data, kLightFields);
        return true;
    });
}

bool xmlInterface::hasLightItem(const char *path, const char *profileKey, int zone, int ledType)
{
    // True only when the profile, the zone and an item with this ledType all exist.
    return getLightItem(path, profileKey, zone, ledType, nullptr);
}

bool xmlInterface::setLightItemSwitch(const char *path, const char *profileKey, int zone, int ledType, int onOff)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *item = childByNumber(zoneOf(profile, zone), "ledType", ledType);
        if (!item)
            return false;
        // Changes this one attribute only; the other light fields stay as they are.
        item->SetAttribute("ledOpenOrClose", onOff);
        return true;
    });
}

namespace {

// fallback is returned when the profile, the zone or the attribute is missing; a present attribute
// is read with recordNumber.
int readZoneAttribute(XmlDocumentCache &cache, const char *path, const char *profileKey, int zone, const char *name,
                      int fallback)
{
    int result = fallback;
    withProfile(cache, path, profileKey, [&](const TiXmlElement *profile) {
        if (const TiXmlElement *element = zoneOf(profile, zone)) {
            if (const char *value = element->Attribute(name))
                result = recordNumber(value);
        }
    });
    return result;
}

bool writeZoneAttribute(XmlDocumentCache &cache, const char *path, const char *profileKey, int zone, const char *name,
                        int value)
{
    // Uses editProfile, so writing the value a zone already holds does not touch the file.
    return editProfile(cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *element = zoneOf(profile, zone);
        if (!element)
            return false;
        element->SetAttribute(name, value);
        return true;
    });
}

}  // namespace

int xmlInterface::getLightSwitch(const char *path, const char *profileKey)
{
    // The lighting switch is kept on light0 only, and an unset switch reads as 0.
    return readZoneAttribute(*m_cache, path, profileKey, 0, "ledOpenOrClose", 0);
}

bool xmlInterface::setLightSwitch(const char *path, const char *profileKey, int value)
{
    return writeZoneAttribute(*m_cache, path, profileKey, 0, "ledOpenOrClose", value);
}

int xmlInterface::getSynchronizeStatus(const char *path, const char *profileKey)
{
    // Kept on light0 only, like the lighting switch; addProfileConfig writes it there as "0".
    return readZoneAttribute(*m_cache, path, profileKey, 0, "SynchronizeStatus", 0);
}

bool xmlInterface::setSynchronizeStatus(const char *path, const char *profileKey, int value)
{
    return writeZoneAttribute(*m_cache, path, profileKey, 0, "SynchronizeStatus", value);
}

int xmlInterface::getLightUsingIndex(const char *path, const char *profileKey, int zone)
{
    // Unlike the other zone readers this one falls back to 1, not 0.
    return readZoneAttribute(*m_cache, path, profileKey, zone, "usingIndex", 1);
}

bool xmlInterface::setLightUsingIndex(const char *path, const char *profileKey, int zone, int value)
{
    return writeZoneAttribute(*m_cache, path, profileKey, zone, "usingIndex", value);
}

int xmlInterface::getLinkStatus(const char *path, const char *profileKey, int zone)
{
    // Reads 0 for zones that never received linkStatus, such as light0 or any zone of a profile
    // made with deviceType other than 1.
    return readZoneAttribute(*m_cache, path, profileKey, zone, "linkStatus", 0);
}

bool xmlInterface::setLinkStatus(const char *path, const char *profileKey, int zone, int value)
{
    return writeZoneAttribute(*m_cache, path, profileKey, zone, "linkStatus", value);
}

// ---- Colour swatches ----

bool xmlInterface::addCustomColor(const char *path, const char *profileKey, CustomColorInfo color)
{
    // Appends without checking for an existing swatch with the same index.
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *section = childByName(profile, "customColor");
        if (!section)
            return false;
        writeNumbers(appendElement(section, "item"), color, kColorFields);
        return true;
    });
}

void xmlInterface::getCustomColors(const char *path, const char *profileKey, QList<CustomColorInfo> *colors)
{
    if (!colors)
        return;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        // Every child element of customColor is read as a swatch, whatever its tag.
        appendChildren(colors, childByName(profile, "customColor"), [](const TiXmlElement *item) {
            CustomColorInfo color;
            readNumbers(&color, item, kColorFields);
            return color;
        });
    });
}

bool xmlInterface::deleteCustomColor(const char *path, const char *profileKey, const char *index)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *section = childByName(profile, "customColor");
        if (!section)
            return false;
        // The index is matched as exact text, so "01" does not remove the swatch "1". A missing
        // swatch counts as success.
        TiXmlElement *item = childByAttribute(section, "index", index);
        return !item || section->RemoveChild(item);
    });
}

// ---- Custom per-key lightings ----

bool xmlInterface::addCustomLed(const char *path, const char *profileKey, const char *index, const char *name,
                                const char *isUsing, int usingFlagIndex)
{
    // Creates an empty customLed, and addCustomLedItems fills it afterwards. No check for a
    // duplicate index is made.
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *section = childByName(profile, "customLight");
        if (!section)
            return false;
        TiXmlElement *led = appendElement(section, "customLed");
        led->SetAttribute("index", textOf(index));
        led->SetAttribute("name", textOf(name));
        led->SetAttribute("isUsing", textOf(isUsing));
        led->SetAttribute("usingFlagIndex", usingFlagIndex);
        return true;
    });
}

bool xmlInterface::addCustomLedItems(const char *path, const char *profileKey, const char *ledIndex,
                                     CustomLedItemInfo item)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        // The customLed is found by exact index text in the profile's customLight section; a
        // missing one fails the edit.
        TiXmlElement *led = customLedOf(profile, ledIndex);
        if (!led)
            return false;
        writeLedItem(led, item);
        return true;
    });
}

void xmlInterface::getCustomLeds(const char *path, const char *profileKey, QList<CustomLedInfo> *leds)
{
    if (!leds)
        return;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        // Every child element of customLight is listed, each read with the four customLed
        // attributes.
        appendChildren(leds, childByName(profile, "customLight"), [](const TiXmlElement *element) {
            CustomLedInfo led;
            copyAttribute(led.index, element, "index");
            copyAttribute(led.name, element, "name");
            copyAttribute(led.isUsing, element, "isUsing");
            copyNumber(&led.usingFlagIndex, element, "usingFlagIndex");
            return led;
        });
    });
}

void xmlInterface::getCustomLedItems(const char *path, const char *profileKey, const char *ledIndex,
                                     QList<CustomLedItemInfo> *items)
{
    if (!items)
        return;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        // A missing customLed leaves *items unchanged instead of clearing it.
        appendChildren(items, customLedOf(profile, ledIndex), readLedItem);
    });
}

bool xmlInterface::renameCustomLed(const char *path, const char *profileKey, const char *ledIndex, const char *name)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *led = customLedOf(profile, ledIndex);
        if (!led)
            return false;
        // Sets the name attribute, adding it when absent, and leaves the key items alone.
        led->SetAttribute("name", textOf(name));
        return true;
    });
}

bool xmlInterface::setCustomLedUsing(const char *path, const char *profileKey, const char *ledIndex,
                                     const char *isUsing, int usingFlagIndex)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *led = customLedOf(profile, ledIndex);
        if (!led)
            return false;
        led->SetAttribute("isUsing", textOf(isUsing));
        led->SetAttribute("usingFlagIndex", usingFlagIndex);
        return true;
    });
}

// -1 is returned when the profile or the customLight section is missing, or when no usingFlagIndex
// of 0 or 1 is found.
int xmlInterface::findCustomLedByFlag(const char *path, const char *profileKey)
{
    int result = -1;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        const TiXmlElement *section = childByName(profile, "customLight");
        if (!section)
            return;
        // The candidate is the last `index` met; a flag of 0 or 1 after it ends the search.
        int candidate = -1;
        // The candidate carries over between elements, so attribute order matters. With index="3"
        // usingFlagIndex="2" followed by index="5" usingFlagIndex="1", the result is 5.
        for (const TiXmlElement *led = section->FirstChildElement(); led; led = led->NextSiblingElement()) {
            for (const TiXmlAttribute *a = led->FirstAttribute(); a; a = a->Next()) {
                if (std::strcmp(a->Name(), "index") == 0) {
                    candidate = recordNumber(a->Value());
                } else if (std::strcmp(a->Name(), "usingFlagIndex") == 0) {
                    const int flag = recordNumber(a->Value());
                    // The first flag of 0 or 1 wins, and the return leaves the callback at once.
                    if (flag == 0 || flag == 1) {
                        result = candidate;
                        return;
                    }
                }
            }
        }
    });
    return result;
}

bool xmlInterface::deleteCustomLed(const char *path, const char *profileKey, const char *ledIndex)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *led = customLedOf(profile, ledIndex);
        if (!led)
            return false;
        // Clear removes the key items only; the customLed element and its attributes stay in
        // customLight.
        led->Clear();
        return true;
    });
}

bool xmlInterface::replaceCustomLedItems(const char *path, const char *profileKey, const char *ledIndex,
                                         const QList<CustomLedItemInfo> &items)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *led = customLedOf(profile, ledIndex);
        if (!led)
            return false;
        // Clear then rewrite: the items end up exactly in the order of the list, and an empty list
        // leaves the customLed with none.
        led->Clear();
        for (const CustomLedItemInfo &item : items)
            writeLedItem(led, item);
        return true;
    });
}

// ---- DPI levels ----

bool xmlInterface::setDpiUsingIndex(const char *path, const char *profileKey, int level)
{
    // Fails when the profile has no dpi section, and sets usingIndex on that section otherwise.
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *dpi = childByName(profile, "dpi");
        if (!dpi)
            return false;
        dpi->SetAttribute("usingIndex", level);
        return true;
    });
}

bool xmlInterface::updateDpiUsingIndex(const char *path, const char *profileKey, int level)
{
    // Identical to setDpiUsingIndex, including its use of editProfile.
    return setDpiUsingIndex(path, profileKey, level);
}

int xmlInterface::getDpiUsingIndex(const char *path, const char *profileKey)
{
    // 1 is returned when the file, the profile, the dpi section or the usingIndex attribute is
    // missing.
    int level = 1;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        if (const TiXmlElement *dpi = childByName(profile, "dpi")) {
            if (const char *value = dpi->Attribute("usingIndex"))
                level = recordNumber(value);
        }
    });
    return level;
}

bool xmlInterface::addDpiItem(const char *path, const char *profileKey, DpiItemInfo item)
{
    // The new level goes to the end of dpi. Its index is whatever item.index holds, with no
    // uniqueness check.
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *dpi = childByName(profile, "dpi");
        if (!dpi)
            return false;
        writeNumbers(appendElement(dpi, "item"), item, kDpiFields);
        return true;
    });
}

void xmlInterface::getDpiItems(const char *path, const char *profileKey, QList<DpiItemInfo> *items)
{
    if (!items)
        return;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        // Every child element of dpi is read as a level, in file order.
        appendChildren(items, childByName(profile, "dpi"), [](const TiXmlElement *element) {
            DpiItemInfo item;
            readNumbers(&item, element, kDpiFields);
            return item;
        });
    });
}

bool xmlInterface::modifyDpiItem(const char *path, const char *profileKey, int index, DpiItemInfo item)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *element = childByNumber(childByName(profile, "dpi"), "index", index);
        if (!element)
            return false;
        // All eight fields are rewritten, index included, so item.index replaces the index used
        // for the lookup.
        writeNumbers(element, item, kDpiFields);
        return true;
    });
}

// ---- Function switches ----

bool xmlInterface::setFunctionSetting(const char *path, const char *profileKey, const char *feature1,
                                      const char *feature2, const char *feature3, const char *feature4)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *function = childByName(profile, "function");
        if (!function)
            return false;
        // The old first child is taken before the new Setting is appended, so the element removed
        // below is never the new one.
        TiXmlElement *old = function->FirstChildElement();
        TiXmlElement *setting = appendElement(function, "Setting");
        setting->SetAttribute("feature1", textOf(feature1));
        setting->SetAttribute("feature2", textOf(feature2));
        setting->SetAttribute("feature3", textOf(feature3));
        setting->SetAttribute("feature4", textOf(feature4));
        // Only that first child element is removed; any further children of function stay.
        if (old)
            function->RemoveChild(old);
        return true;
    });
}

void xmlInterface::getFunctionSetting(const char *path, const char *profileKey, FunctionSetting *setting)
{
    if (!setting)
        return;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        const TiXmlElement *function = childByName(profile, "function");
        // Only the first child element of function is read, whatever its tag; the setting keeps
        // its values when there is none.
        const TiXmlElement *first = function ? function->FirstChildElement() : nullptr;
        if (!first)
            return;
        copyAttribute(setting->feature1, first, "feature1");
        copyAttribute(setting->feature2, first, "feature2");
        copyAttribute(setting->feature3, first, "feature3");
        copyAttribute(setting->feature4, first, "feature4");
    });
}

int xmlInterface::getFeature(const char *path, const char *profileKey, int n)
{
    // n counts from 0: 0 reads feature1 and 3 reads feature4. Any other n returns 0 without
    // loading the file.
    if (n < 0 || n > 3)
        return 0;
    int value = 0;
    withProfile(*m_cache, path, profileKey, [&](const TiXmlElement *profile) {
        const TiXmlElement *function = childByName(profile, "function");
        if (!function)
            return;
        // The first child that carries the feature attribute supplies the value; later children
        // are not consulted.
        for (const TiXmlElement *child = function->FirstChildElement(); child; child = child->NextSiblingElement()) {
            if (const char *text = child->Attribute(kFeatureNames[n])) {
                value = recordNumber(text);
                return;
            }
        }
    });
    return value;
}

bool xmlInterface::setFeature(const char *path, const char *profileKey, int n, int value)
{
    return editProfile(*m_cache, path, profileKey, [&](TiXmlElement *profile) {
        TiXmlElement *function = childByName(profile, "function");
        if (!function || n < 0 || n > 3)
            return false;
        // Only an attribute that already exists is changed. When no child carries the feature, the
        // call returns false and adds nothing.
        for (TiXmlElement *child = function->FirstChildElement(); child; child = child->NextSiblingElement()) {
            if (child->Attribute(kFeatureNames[n])) {
                child->SetAttribute(kFeatureNames[n], value);
                return true;
            }
        }
        return false;
    });
}

// ---- Macro library ----

bool xmlInterface::addMacroNode(const char *path, const char *index, const char *name)
{
    // Adds an empty macro without checking for an existing one with this index.
    return editRoot(*m_cache, path, [&](TiXmlElement *root) {
        appendMacro(root, index, name, {});
        return true;
    });
}

bool xmlInterface::addMacroWithItems(const char *path, const char *index, const char *name,
                                     const QList<MacroEventInfo> &steps)
{
    return editRoot(*m_cache, path, [&](TiXmlElement *root) {
        // A duplicate index refuses the add, and nothing is saved.
        if (childByAttribute(root, "index", index))
            return false;
        appendMacro(root, index, name, steps);
        return true;
    });
}

// Writes a whole new file holding one macro under the same Parameters root a profile file has,
// through create rather than modify.
bool xmlInterface::writeMacroFile(const char *path, const char *index, const char *name,
                                  const QList<MacroEventInfo> &steps)
{
    TiXmlDocument document = newProfileDocument();
    appendMacro(document.RootElement(), index, name, steps);
    return m_cache->create(pathOf(path), document);
}

// Appends the steps after those already in the macro; it fails when no root child has macroKey as
// its index.
bool xmlInterface::addMacroItems(const char *path, const QList<MacroEventInfo> &steps, const char *macroKey)
{
    return editRoot(*m_cache, path, [&](TiXmlElement *root) {
        TiXmlElement *macro = childByAttribute(root, "index", macroKey);
        if (!macro)
            return false;
        for (const MacroEventInfo &step : steps)
            writeStep(macro, step);
        return true;
    });
}

// Macros are root children with index and name just as profiles are, so the same sorted list
// applies.
void xmlInterface::getMacroList(const char *path, QList<IndexNameInfo> *list)
{
    getProfileList(path, list);
}

// Takes every child element of the matching root child as a step; the list is appended to, not
// cleared.
void xmlInterface::getMacroItems(const char *path, const char *macroKey, QList<MacroEventInfo> *steps)
{
    if (!steps)
        return;
    withRoot(*m_cache, path, [&](const TiXmlElement *root) {
        appendChildren(steps, childByAttribute(root, "index", macroKey), readStep);
    });
}

bool xmlInterface::deleteMacroItemsContaining(const char *path, const char *macroKey, const char *pattern)
{
    return editRoot(*m_cache, path, [&](TiXmlElement *root) {
        TiXmlElement *macro = childByAttribute(root, "index", macroKey);
        if (!macro)
            return false;
        TiXmlElement *step = macro->FirstChildElement();
        while (step) {
            TiXmlElement *next = step->NextSiblingElement();
            // A step is removed when any of its attribute values contains the pattern. next was
            // read before RemoveChild deletes the step.
            if (containsValue(step, pattern))
                macro->RemoveChild(step);
            step = next;
        }
        return true;
    });
}

bool xmlInterface::modifyMacroItem(const char *path, const char *macroKey, const char *mark, int skipFirst,
                                   MacroEventInfo step)
{
    return editRoot(*m_cache, path, [&](TiXmlElement *root) {
        TiXmlElement *macro = childByAttribute(root, "index", macroKey);
        if (!macro)
            return false;
        // skipFirst 1 skips the first step bearing the mark and updates the second; any other
        // value updates the first.
        int skip = skipFirst;
        for (TiXmlElement *item = macro->FirstChildElement(); item; item = item->NextSiblingElement()) {
            if (!bearsValue(item, mark))
                continue;
            // Matching uses bearsValue, so a step counts when any attribute equals the mark, not
            // only its mark attribute.
            if (skip == 1) {
                skip = 0;
                continue;
            }
            // Only delay, type, keyCode and codeName change; mark and operateExplain keep their
            // old values.
            item->SetAttribute("delay", recordText(step.delay).constData());
            item->SetAttribute("type", recordText(step.type).constData());
            item->SetAttribute("keyCode", recordText(step.keyCode).constData());
            item->SetAttribute("codeName", recordText(step.codeName).constData());
            return true;
        }
        return false;
    });
}

bool xmlInterface::moveMacroItem(const char *path, const char *macroKey, const char *mark, int up, int second)
{
    return editRoot(*m_cache, path, [&](TiXmlElement *root) {
        TiXmlElement *macro = childByAttribute(root, "index", macroKey);
        if (!macro)
            return false;
        int count = 0;
        bool found = false;
        // Steps bearing the mark are counted as they are met, so count tells the first match from
        // later ones.
        for (TiXmlElement *item = macro->FirstChildElement(); item; item = item->NextSiblingElement()) {
            if (!bearsValue(item, mark))
                continue;
            ++count;
            // second 0 moves the first match and second 1 the second or a later one. Any other
            // value makes nothing a candidate, and the call returns false.
            const bool candidate = second == 0 || (second == 1 && count >= 2);
            if (!candidate)
                continue;
            found = true;
            // Up swaps with the nearest earlier element, down with the next one. With steps A, B,
            // C, moving B up gives B, A, C.
            TiXmlElement *neighbour = up ? previousSiblingElement(item) : item->NextSiblingElement();
            if (!neighbour)
                continue;  // nothing to pass; a later step bearing the mark may move
            // A copy of the step is inserted beside the neighbour first, then the original is
            // removed and deleted.
            if (up)
                macro->InsertBeforeChild(neighbour, *item);
            else
                macro->InsertAfterChild(neighbour, *item);
            // The loop ends here because item has been deleted and its NextSiblingElement can no
            // longer be read.
            macro->RemoveChild(item);
            return true;
        }
        // A step already at the end it is moved towards stays where it is: nothing to change.
        return found;
    });
}

bool xmlInterface::deleteMacroItemsWithMark(const char *path, const char *macroKey, const char *mark)
{
    const QByteArray wanted(textOf(mark));
    return editRoot(*m_cache, path, [&](TiXmlElement *root) {
        TiXmlElement *macro = childByAttribute(root, "index", macroKey);
        if (!macro)
            return false;
        TiXmlElement *step = macro->FirstChildElement();
        while (step) {
            TiXmlElement *next = step->NextSiblingElement();
            const char *stepMark = step->Attribute("mark");
            // Compares the "mark" attribute alone and exactly, unlike the substring test of
            // deleteMacroItemsContaining; a null or empty mark removes nothing.
            if (!wanted.isEmpty() && stepMark && wanted == stepMark)
                macro->RemoveChild(step);
            step = next;
        }
        return true;
    });
}

bool xmlInterface::replaceMacroItems(const char *path, const char *macroKey, const QList<MacroEventInfo> &steps)
{
    return editRoot(*m_cache, path, [&](TiXmlElement *root) {
        TiXmlElement *macro = childByAttribute(root, "index", macroKey);
        if (!macro)
            return false;
        // Clear drops all steps; the macro keeps its own attributes and receives the new steps in
        // list order.
        macro->Clear();
        for (const MacroEventInfo &step : steps)
            writeStep(macro, step);
        return true;
    });
}

QString xmlInterface::rootElementName(const char *path)
{
    QString name;
    // Empty when the file or its root is missing; otherwise the tag of the root element.
    withRoot(*m_cache, path, [&](const TiXmlElement *root) { name = QString::fromUtf8(root->Value()); });
    return name;
}

// ---- Device lists and default custom lightings ----

void xmlInterface::readHidList(const char *path, QList<HidListInfo> *list)
{
    if (!list)
        return;
    withRoot(*m_cache, path, [&](const TiXmlElement *root) {
        // Every root child is read as one device entry, in file order; missing attributes keep the
        // defaults of HidListInfo.
        appendChildren(list, root, [](const TiXmlElement *element) {
            HidListInfo info;
            copyAttribute(info.hidType, element, "hidType");
            copyAttribute(info.addTime, element, "addTime");
            copyNumber(&info.transparentImg, element, "transparentImg");
            copyNumber(&info.SizeWidth, element, "SizeWidth");
            copyNumber(&info.SizeHeight, element, "SizeHeight");
            copyAttribute(info.hidName, element, "hidName");
            copyNumber(&info.keyNum, element, "keyNum");
            copyAttribute(info.productName, element, "productName");
            copyAttribute(info.likeName, element, "likeName");
            return info;
        });
    });
}

void xmlInterface::readHidSupportList(const char *path, QList<SupportHidInfo> *list)
{
    if (!list)
        return;
    withRoot(*m_cache, path, [&](const TiXmlElement *root) {
        appendChildren(list, root, [path](const TiXmlElement *element) {
            SupportHidInfo info;
            copyAttribute(info.hidType, element, "hidType");
            copyAttribute(info.addTime, element, "addTime");
            copyAttribute(info.Vid, element, "Vid");
            copyAttribute(info.Pid, element, "Pid");
            copyNumber(&info.type, element, "type");
            copyAttribute(info.nucName, element, "nucName");
            // A malformed entry is logged but still appended, so the list keeps one entry per root
            // child.
            if (!isWellFormedSupportEntry(info))
                qCWarning(lcData).noquote() << "supported-device list" << path << ": entry with ids" << info.Vid
                                            << info.Pid << "is malformed and matches no device";
            return info;
        });
    });
}

// Reads the items of the root child whose index equals ledIndex. A missing entry leaves *items as
// it was.
void xmlInterface::getDefaultCustomLedItems(const char *path, const char *ledIndex, QList<CustomLedItemInfo> *items)
{
    if (!items)
        return;
    withRoot(*m_cache, path, [&](const TiXmlElement *root) {
        appendChildren(items, childByAttribute(root, "index", ledIndex), readLedItem);
    });
}
