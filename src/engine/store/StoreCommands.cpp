/*
 * Registers one console command that reads, writes and deletes entries of the shared store. The
 * first argument picks the operation, and each branch checks its argument count before touching
 * the store. Values are typed on the way in by a kind word and on the way out by the kind saved
 * with the key.
 */
#include "engine/store/StoreCommands.h"

#include <sstream>

#include "engine/console/Console.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

void RegisterStoreCommands() {
    Console::instance().Register(
        "kv", "kv set KEY VALUE int|float|text | kv get KEY | kv del KEY", "read and write the save store",
        [](const CommandArgs& a) {
            const std::string& op = a.Str(0, "set, get or del");
            KeyValueStore& store = KeyValueStore::Shared();
            if (op == "set") {
                // The count includes the operation itself: set, KEY, VALUE and kind make four.
                a.Expect(4, 4, "kv set KEY VALUE int|float|text");
                const std::string& key = a.Str(1, "KEY");
                const std::string& kind = a.Str(3, "kind");
                bool written = false;
                if (kind == "int") written = store.SetInt(key, a.Int(2, "VALUE"));
                else if (kind == "float") written = store.SetFloat(key, a.Float(2, "VALUE"));
                else if (kind == "text") written = store.SetString(key, a.Str(2, "VALUE"));
                else a.Fail("unknown kind \"" + kind + "\" (int, float or text)");
                // Covers a write the database refused; the next check covers one that succeeded,
                // but only in memory. In that second case the value is still there for a later
                // get.
                if (!written) a.Fail("\"" + key + "\" was not saved (see the error above)");
                // Kept in memory only is not saved either: say so rather than report success.
                if (!store.unusableReason().empty())
                    a.Fail("\"" + key + "\" is kept in memory only: the save file cannot be used (" +
                           store.unusableReason() + ")");
                return CommandResult::Ok();
            }
            if (op == "get") {
                a.Expect(2, 2, "kv get KEY");
                const std::string& key = a.Str(1, "KEY");
                // The kind is looked up first because a getter of the wrong kind returns its
                // default: a float 1.5 read with GetInt would print 0.
                auto kind = store.KindOf(key);
                if (!kind) Console::instance().Print("absent");
                else if (*kind == StoreKind::Int) Console::instance().Print(std::to_string(store.GetInt(key)));
                else if (*kind == StoreKind::Float) {
                    // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
                    std::ostringstream s;
                    s << store.GetFloat(key);
                    Console::instance().Print(s.str());
                } else Console::instance().Print(store.GetString(key));
                return CommandResult::Ok();
            }
            if (op == "del") {
                a.Expect(2, 2, "kv del KEY");
                const std::string& key = a.Str(1, "KEY");
                // An absent key is no error here, as DeleteKey reports success for it.
                if (!store.DeleteKey(key)) a.Fail("\"" + key + "\" was not deleted (see the error above)");
                return CommandResult::Ok();
            }
            // No return follows, so this relies on Fail not coming back to the caller.
            a.Fail("unknown operation \"" + op + "\" (set, get or del)");
        });
}

}  // namespace engine
