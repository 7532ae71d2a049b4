pragma Singleton
import QtQuick

// What an item shows in words, for a screen reader: the texts of its shown text items in the
// order they were declared, joined. Used in a binding, the binding follows every text it read, so
// the name stays what the item shows.
QtObject {
    function of(item, separator) {
        var parts = []
        collect(item, parts)
        return parts.join(separator === undefined ? ", " : separator)
    }

    function collect(item, parts) {
        if (!item || !item.visible)
            return
        // An item with a text of its own says it (a button whose text is empty shows what its
        // content holds, read below).
        if (item.text !== undefined && item.font !== undefined && typeof item.text === "string" && item.text.trim().length > 0) {
            var text = item.text.trim()
            // A lone glyph or mark says nothing.
            if (text.length > 1 || /[0-9A-Za-z]/.test(text))
                parts.push(text)
            return
        }
        var children = item.children
        for (var i = 0; i < children.length; ++i)
            collect(children[i], parts)
    }
}
