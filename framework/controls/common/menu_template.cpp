/*
 * Reads a binary menu resource into a tree of items. ParseMenuTemplate passes the header, then
 * ReadLevel calls itself for each popup. All levels share one Reader that only moves forward, so
 * fields must be read in stored order, and a failed read ends the whole parse.
 */
#include "framework/controls/common/menu_template.h"

namespace
{
// Bounds the recursion; the first level is depth 0.
const int MAX_DEPTH = 16;

class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Word(unsigned* out)
    {
        // m_pos never passes m_size, so this unsigned subtraction cannot wrap.
        if (m_size - m_pos < 2)
            return false;
        *out = static_cast<unsigned>(m_data[m_pos]) | (static_cast<unsigned>(m_data[m_pos + 1]) << 8);
        m_pos += 2;
        return true;
    }
    bool Text(std::u16string* out)
    {
        unsigned c;
        while (Word(&c))
        {
            if (c == 0)
                return true;
            out->push_back(static_cast<char16_t>(c));
        }
        return false;
    }
    bool Skip(size_t n)
    {
        if (m_size - m_pos < n)
            return false;
        m_pos += n;
        return true;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

bool ReadLevel(Reader& in, int depth, std::vector<MenuTemplateItem>* level)
{
    if (depth > MAX_DEPTH)
        return false;
    for (;;)
    {
        MenuTemplateItem item;
        unsigned flags;
        if (!in.Word(&flags))
            return false;
        // The local flags keep the end bit for the test below. For 0x90, a popup closing its
        // level, 0x10 is stored, its children are read, and then this level ends.
        item.flags = flags & ~MENU_TEMPLATE_END;
        item.id = 0;
        if (!(flags & MENU_TEMPLATE_POPUP) && !in.Word(&item.id))
            return false;
        if (!in.Text(&item.text))
            return false;
        if ((flags & MENU_TEMPLATE_POPUP) && !ReadLevel(in, depth + 1, &item.children))
            return false;
        level->push_back(std::move(item));
        if (flags & MENU_TEMPLATE_END)
            return true;
    }
}
}

bool ParseMenuTemplate(const uint8_t* data, size_t size, std::vector<MenuTemplateItem>* out)
{
    if (!data || !out)
        return false;
    Reader in(data, size);
    unsigned version, header;
    if (!in.Word(&version) || !in.Word(&header) || !in.Skip(header))
        return false;
    // A bad header leaves out untouched; a later failure can leave some items in it.
    out->clear();
    return ReadLevel(in, 0, out);
}
