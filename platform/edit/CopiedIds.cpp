/*
 * Makes the ids in copied art unique in the document and keeps the references between the copies
 * pointing at each other. settleCopiedIds() runs once the copies are in the document: it gathers
 * the ids that the rest of the document has, and those the copies define and refer to, and plans
 * new names for the clashes. When the art comes from another drawing, it also picks the
 * definitions the copies need from that drawing's page. Only then does it write, giving the copies
 * new source elements and the page the definitions. The helpers parse kept markup, walk its
 * elements and print it again.
 */
#include "platform/edit/CopiedIds.h"

#include <pugixml.hpp>

#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace platform {

namespace {

using Ids = std::unordered_set<std::string>;
using Renames = std::unordered_map<std::string, std::string>;

// Markup as the reader keeps it: one element, or a shape's children (text
// between them too).
bool parse(pugi::xml_document& xml, const std::string& markup) {
    // A fragment may have several elements or bare text at its top, as a shape's children do.
    // Empty markup counts as not parsed, so callers pass over it.
    return !markup.empty() &&
           xml.load_buffer(markup.data(), markup.size(),
                           pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments |
                               pugi::parse_pi | pugi::parse_fragment);
}

std::string printed(pugi::xml_node n) {
    std::ostringstream out;
    n.print(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

std::string printedChildren(const pugi::xml_document& xml) {
    std::string out;
    for (pugi::xml_node c : xml.children())
        out += printed(c);
    return out;
}

// The element itself (a document is none) and every element inside it.
template <class F> void forEachElement(pugi::xml_node n, F&& f) {
    if (n.type() == pugi::node_element)
        f(n);
    for (pugi::xml_node c : n.children())
        if (c.type() == pugi::node_element)
            forEachElement(c, f);
}

// Where in an attribute's value an id is named: "#id" in a link, url(#id) in
// a paint, clip, mask, filter or marker, plain or in a style.
std::vector<std::pair<std::size_t, std::size_t>> referenceSpans(std::string_view name,
                                                                std::string_view value) {
    // Each span is the offset and length of an id without its "#": href "#leaf" gives (1, 4) and
    // "url(#a)" gives (5, 1). A link that does not begin with "#" points outside the drawing and
    // gives none.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    if (name == "href" || name.ends_with(":href")) {
        if (value.size() > 1 && value.front() == '#')
            spans.emplace_back(1, value.size() - 1);
        return spans;
    }
    for (std::size_t at = value.find("url("); at != std::string_view::npos;
         at = value.find("url(", at + 4)) {
        std::size_t i = at + 4;
        // The id may be quoted, as in url('#a'), so blanks and quotes are skipped before the "#"
        // and also end the id.
        while (i < value.size() && (value[i] == ' ' || value[i] == '\'' || value[i] == '"'))
            ++i;
        if (i >= value.size() || value[i] != '#')
            continue;
        const std::size_t start = ++i;
        while (i < value.size() && value[i] != ')' && value[i] != '\'' && value[i] != '"' &&
               value[i] != ' ')
            ++i;
        if (i > start)
            spans.emplace_back(start, i - start);
    }
    return spans;
}

void referredTo(std::string_view name, std::string_view value, Ids& into) {
    for (const auto& [at, size] : referenceSpans(name, value))
        into.emplace(value.substr(at, size));
}

// The value with the ids it names renamed; `changed` tells whether any was.
std::string renamedValue(std::string_view name, std::string_view value, const Renames& renames,
                         bool& changed) {
    std::string out(value);
    const auto spans = referenceSpans(name, value);
    // Last span first: a new id may differ in length, which would shift the offsets of any span
    // after it.
    for (auto it = spans.rbegin(); it != spans.rend(); ++it)
        if (auto r = renames.find(std::string(value.substr(it->first, it->second)));
            r != renames.end()) {
            out.replace(it->first, it->second, r->second);
            changed = true;
        }
    return out;
}

bool renameAttribute(pugi::xml_attribute a, const Renames& renames) {
    bool changed = false;
    // An id is matched as a whole value; any other attribute is searched for references to ids.
    if (std::string_view(a.name()) == "id") {
        if (auto r = renames.find(a.value()); r != renames.end()) {
            a.set_value(r->second.c_str());
            changed = true;
        }
        return changed;
    }
    const std::string value = renamedValue(a.name(), a.value(), renames, changed);
    if (changed)
        a.set_value(value.c_str());
    return changed;
}

bool renameTree(pugi::xml_node n, const Renames& renames) {
    bool changed = false;
    forEachElement(n, [&](pugi::xml_node e) {
        // The call stands before the "||" so that it runs for every attribute; the other way
        // round, the first change would stop the renaming.
        for (pugi::xml_attribute a : e.attributes())
            changed = renameAttribute(a, renames) || changed;
    });
    return changed;
}

std::string renamedMarkup(const std::string& markup, const Renames& renames) {
    pugi::xml_document xml;
    // Markup in which nothing is renamed is returned as it came, not printed anew, so its exact
    // text is kept.
    if (!parse(xml, markup) || !renameTree(xml, renames))
        return markup;
    return printedChildren(xml);
}

// The ids an element's markup defines, and those it refers to.
void scan(pugi::xml_node n, Ids* defined, Ids* referred) {
    // Either set may be null when the caller has no use for it.
    forEachElement(n, [&](pugi::xml_node e) {
        for (pugi::xml_attribute a : e.attributes()) {
            if (std::string_view(a.name()) == "id") {
                if (defined && *a.value())
                    defined->insert(a.value());
            } else if (referred) {
                referredTo(a.name(), a.value(), *referred);
            }
        }
    });
}

void scanMarkup(const std::string& markup, Ids* defined, Ids* referred) {
    pugi::xml_document xml;
    if (parse(xml, markup))
        scan(xml, defined, referred);
}

void scanSource(const SourceElement& s, Ids* defined, Ids* referred) {
    // The element's attributes are kept apart from its markup and its children's markup, so an id
    // can be in any of the three.
    for (const auto& [name, value] : s.attributes) {
        if (name == "id") {
            if (defined && !value.empty())
                defined->insert(value);
        } else if (referred) {
            referredTo(name, value, *referred);
        }
    }
    scanMarkup(s.markup, defined, referred);
    scanMarkup(s.inner, defined, referred);
}

// The first id of the form ID-2, ID-3… that nothing has.
std::string freshId(const std::string& id, const Ids& used) {
    // "leaf" becomes "leaf-2", or "leaf-3" if "leaf-2" is used. The caller must add the result to
    // the used ids, or the next call could return it again.
    for (int n = 2;; ++n)
        if (std::string candidate = id + "-" + std::to_string(n); !used.count(candidate))
            return candidate;
}

// An element as markup without the spaces between its elements, which
// writing a drawing indented adds: a definition that comes back through the
// clipboard is the same definition.
std::string comparable(pugi::xml_node n) {
    const std::string markup = printed(n);
    pugi::xml_document xml;
    // The default parse drops text that is only white space, and comments too, so neither makes
    // two definitions differ.
    if (!xml.load_buffer(markup.data(), markup.size(), pugi::parse_default | pugi::parse_fragment))
        return markup;
    return printedChildren(xml);
}

// The document's elements with an id, by id: what a definition brought along
// may turn out to be already.
std::unordered_map<std::string, std::string> elementsById(const std::vector<std::string>& markups) {
    std::unordered_map<std::string, std::string> out;
    for (const std::string& m : markups) {
        pugi::xml_document xml;
        if (parse(xml, m))
            forEachElement(xml, [&](pugi::xml_node e) {
                if (*e.attribute("id").value())
                    out.emplace(e.attribute("id").value(), comparable(e));
            });
    }
    return out;
}

// The art and everything inside it, holders first.
void subtree(const Document& doc, ArtId id, std::vector<ArtId>& into) {
    into.push_back(id);
    for (ArtId c = doc.firstChild(id); c != ArtId::None; c = doc.nextSibling(c))
        subtree(doc, c, into);
}

} // namespace

void settleCopiedIds(Document& doc, const std::vector<ArtId>& copies, const Page* from) {
    std::vector<ArtId> all;
    for (ArtId c : copies)
        subtree(doc, c, all);
    // Holds the descendants too; otherwise the ids inside a copied group would count as taken by
    // others and clash with themselves.
    const std::unordered_set<ArtId> copied(all.begin(), all.end());
    // The ids of everything else, and the markup they are defined in.
    Ids taken;
    std::vector<std::string> markups = doc.page().prologue;
    scanMarkup(doc.page().namedView, &taken, nullptr);
    for (const std::string& m : doc.page().prologue)
        scanMarkup(m, &taken, nullptr);
    for (const auto& [id, art] : doc.data().art)
        if (art.source && !copied.count(id)) {
            scanSource(*art.source, &taken, nullptr);
            // Elements inside other art can also match a needed definition, but they are compared
            // only when there is another drawing to bring definitions from.
            if (from)
                markups.push_back(art.source->markup);
        }

    // Each source once: a compound path's paths share their parent's.
    std::vector<std::pair<ArtId, const SourceElement*>> sources;
    std::unordered_set<const SourceElement*> seen;
    Ids defined, referred;
    for (ArtId a : all)
        if (const SourceElement* s = doc.art(a).source.get()) {
            // Every piece of art is listed, even with a source already seen, because each must be
            // handed the new source at the end.
            sources.emplace_back(a, s);
            if (seen.insert(s).second)
                scanSource(*s, &defined, &referred);
        }

    // What the other drawing defines, by id: no new id may be one of them.
    std::vector<pugi::xml_document> pages(from ? from->prologue.size() : 0);
    // These nodes point into the documents in `pages`, which must therefore stay alive and in
    // place as long as the map is used.
    std::unordered_map<std::string, pugi::xml_node> available;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (parse(pages[i], from->prologue[i]))
            forEachElement(pages[i], [&](pugi::xml_node e) {
                if (*e.attribute("id").value())
                    available.emplace(e.attribute("id").value(), e);
            });

    // `taken` decides whether an id must change, `used` what it may not become. If "a" is taken
    // and the copies define "a" and "a-2", "a" becomes "a-3" and "a-2" stays.
    Ids used = taken;
    used.insert(defined.begin(), defined.end());
    for (const auto& [id, node] : available)
        used.insert(id);
    Renames renames;
    const auto settle = [&](const std::string& id) {
        // An id gets one new name at most, so its definition and all references to it change
        // alike.
        if (taken.count(id) && !renames.count(id)) {
            renames.emplace(id, freshId(id, used));
            used.insert(renames.at(id));
        }
    };
    for (const std::string& id : defined)
        settle(id);

    // The definitions the copies need, and those that these need in turn.
    pugi::xml_document brought;
    if (from) {
        const auto existing = elementsById(markups);
        std::deque<std::string> wanted(referred.begin(), referred.end());
        // What the copies define themselves need not be fetched from the page.
        Ids handled = defined;
        std::vector<pugi::xml_node> taking;
        std::unordered_set<pugi::xml_node_struct*> takingSet;
        while (!wanted.empty()) {
            const std::string id = std::move(wanted.front());
            wanted.pop_front();
            const auto it = available.find(id);
            // Each id is handled once, so definitions that refer to each other in a circle do not
            // keep the loop going. An id the other page lacks is left as it is.
            if (!handled.insert(id).second || it == available.end())
                continue;
            // The document already has the same definition under this id, so the copies can refer
            // to that one. If it differs, the id is taken and settle() below renames the one
            // brought along.
            if (auto there = existing.find(id);
                there != existing.end() && there->second == comparable(it->second))
                continue;
            taking.push_back(it->second);
            takingSet.insert(it->second.internal_object());
            // The scan includes the definition itself, so its own id is settled here along with
            // those of the elements inside it.
            Ids inside, needs;
            scan(it->second, &inside, &needs);
            for (const std::string& d : inside) {
                handled.insert(d);
                settle(d);
            }
            // A gradient may take its stops from another one by a link, so what a definition
            // refers to is wanted as well.
            wanted.insert(wanted.end(), needs.begin(), needs.end());
        }
        // A definition inside another that comes too comes with it.
        for (pugi::xml_node n : taking) {
            bool within = false;
            // An inner definition can be wanted before the one around it, and then both are in the
            // list. Copying both would define the inner id twice.
            for (pugi::xml_node p = n.parent(); p && !within; p = p.parent())
                within = takingSet.count(p.internal_object()) != 0;
            if (!within)
                brought.append_copy(n);
        }
    }
    // Without a clash or a definition to add, neither the art nor the page is touched.
    if (renames.empty() && !brought.first_child())
        return;

    std::unordered_map<const SourceElement*, std::shared_ptr<const SourceElement>> replaced;
    for (const auto& [art, s] : sources) {
        // Art that shared a source shares its replacement. The old source is read only on its
        // first visit, while its art still holds it.
        auto& now = replaced[s];
        if (!now) {
            // The source is shared and constant, so a changed copy takes its place and any other
            // holder keeps the old one.
            auto copy = std::make_shared<SourceElement>(*s);
            for (auto& [name, value] : copy->attributes) {
                bool changed = false;
                if (name == "id") {
                    if (auto r = renames.find(value); r != renames.end())
                        value = r->second;
                } else {
                    value = renamedValue(name, value, renames, changed);
                }
            }
            // The same names go into the attributes, the markup and the children's markup, which
            // must agree about each id.
            copy->markup = renamedMarkup(s->markup, renames);
            copy->inner = renamedMarkup(s->inner, renames);
            now = std::move(copy);
        }
        doc.replaceSource(art, now);
    }
    if (brought.first_child()) {
        // Done on the copies in `brought`, now that all the new names are known, so links between
        // these definitions follow too.
        renameTree(brought, renames);
        Page page = doc.page();
        // Added as one more prologue entry. A definition that kept its ids and references is found
        // there by the next paste, which then does not add it again.
        page.prologue.push_back("<defs>" + printedChildren(brought) + "</defs>");
        doc.setPage(std::move(page));
    }
}

} // namespace platform
