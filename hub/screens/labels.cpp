/*
 * Turns a label's name into its ten texts with the current prices in them. The raw texts live in
 * one map as literals with price placeholders; on the first lookup or listing, a second map is
 * built from it with each placeholder replaced, and later calls read that finished map. Both maps
 * are function-local statics that never change once filled, so the references and pointers handed
 * out stay valid until the program's statics are destroyed. The language names are kept apart from
 * the labels and take no prices.
 */
#include "hub/screens/labels.h"

#include <cstring>
#include <map>

#include "hub/progress.h"

namespace esc::hub {

namespace {

using Written = std::array<const char*, kLanguages>;

}  // namespace

// Each language is named in its own tongue, so a player can find theirs whatever the hub is
// showing at the time. The names are not in the label map: `labelTexts` does not find them and
// `labelNames` does not list them.
const LabelTexts& languageNames() {
    // The position is the language's identity, and the columns of the label texts follow the same
    // order. Languages count from 1, as frames do, while the array counts from 0: Deutsch is
    // language 4 and stands at index 3. Reordering the names alone would put a language's name
    // beside another's texts.
    static const LabelTexts names{"English", "Español", "Français", "Deutsch",  "Italiano",
                                  "Português", "Nederlands", "Polski", "Türkçe", "Русский"};
    return names;
}

// Once shipped, a label keeps its name: holders find their labels by it. Prices are written
// as {unlock}, {hint}, {puzzle}, {video}, {walkthrough} and come from the price constants.
static const std::map<std::string, Written>& written() {
    // Each row needs all ten texts in the order of `languageNames`. An eleventh does not compile,
    // but a row that is short does: its last slots become null pointers, and building a
    // `std::string` from one is undefined behaviour. A name written twice compiles too and leaves
    // a single entry. Digits in a name carry no amount: `coin25` shows whatever `kUnlockPrice` is.
    // Some names share a wording, such as `hint_coin_trans`, `video_coin_trans` and
    // `coin_earn_20`, so a change to one must be repeated in the others to keep them alike.
    static const std::map<std::string, Written> t{
        {"are_you_trans",
         {"Do you really want to quit?", "¿Seguro que quieres salir?", "Voulez-vous vraiment quitter ?",
          "Willst du das Spiel wirklich beenden?", "Vuoi davvero uscire?", "Quer mesmo sair?",
          "Wil je echt stoppen?", "Czy na pewno chcesz wyjść?", "Çıkmak istediğine emin misin?",
          "Вы действительно хотите выйти?"}},
        {"no_trans_sure", {"No", "No", "Non", "Nein", "No", "Não", "Nee", "Nie", "Hayır", "Нет"}},
        {"yes_trans_sure", {"Yes", "Sí", "Oui", "Ja", "Sì", "Sim", "Ja", "Tak", "Evet", "Да"}},
        {"yes_trans", {"Yes", "Sí", "Oui", "Ja", "Sì", "Sim", "Ja", "Tak", "Evet", "Да"}},
        {"adload_text_trans",
         {"An advert is coming up", "Pronto verás un anuncio", "Une publicité va s'afficher",
          "Gleich kommt Werbung", "Tra poco una pubblicità", "Um anúncio vai aparecer",
          "Zo volgt een advertentie", "Za chwilę reklama", "Birazdan reklam gelecek", "Скоро будет реклама"}},
        {"ad_trans",
         {"Advert", "Anuncio", "Publicité", "Werbung", "Pubblicità", "Anúncio", "Advertentie", "Reklama",
          "Reklam", "Реклама"}},
        {"revel_hint",
         {"Hint", "Pista", "Indice", "Tipp", "Indizio", "Dica", "Hint", "Podpowiedź", "İpucu", "Подсказка"}},
        {"puzzle_trans",
         {"Solution", "Solución", "Solution", "Lösung", "Soluzione", "Solução", "Oplossing", "Rozwiązanie",
          "Çözüm", "Решение"}},
        {"video_trans",
         {"Video", "Vídeo", "Vidéo", "Video", "Video", "Vídeo", "Video", "Wideo", "Video", "Видео"}},
        {"menu_trans",
         {"Main menu", "Menú principal", "Menu principal", "Hauptmenü", "Menu principale", "Menu principal",
          "Hoofdmenu", "Menu główne", "Ana menü", "Главное меню"}},
        {"select_lev",
         {"Choose a room", "Elegir sala", "Choisir une salle", "Raum wählen", "Scegli la stanza",
          "Escolher sala", "Kamer kiezen", "Wybierz pokój", "Oda seç", "Выбрать комнату"}},
        {"options_trans",
         {"Options", "Opciones", "Options", "Optionen", "Opzioni", "Opções", "Opties", "Opcje", "Seçenekler",
          "Настройки"}},
        {"close_trans",
         {"Close", "Cerrar", "Fermer", "Schließen", "Chiudi", "Fechar", "Sluiten", "Zamknij", "Kapat",
          "Закрыть"}},
        {"sound_trans",
         {"Sound", "Sonido", "Son", "Ton", "Audio", "Som", "Geluid", "Dźwięk", "Ses", "Звук"}},
        {"walk_trans",
         {"Walkthrough", "Guía", "Solution complète", "Komplettlösung", "Soluzione completa", "Detonado",
          "Oplossing", "Poradnik", "Çözüm yolu", "Прохождение"}},
        {"hint_buy_trans",
         {"A hint costs {hint} coins", "Una pista cuesta {hint} monedas", "Un indice coûte {hint} pièces",
          "Ein Tipp kostet {hint} Münzen", "Un indizio costa {hint} monete", "Uma dica custa {hint} moedas",
          "Een hint kost {hint} munten", "Podpowiedź kosztuje {hint} monet", "Bir ipucu {hint} altın",
          "Подсказка стоит {hint} монет"}},
        {"hint_coin_trans",
         {"Not enough coins: earn some", "Faltan monedas: consigue más", "Pas assez de pièces : gagnez-en",
          "Zu wenig Münzen: verdiene welche", "Monete insufficienti: guadagnane", "Moedas insuficientes: ganhe mais",
          "Te weinig munten: verdien er meer", "Za mało monet: zdobądź więcej", "Altın yetmiyor: kazan",
          "Мало монет: заработайте ещё"}},
        {"video_buy_trans",
         {"The video solution costs {video} coins", "La solución en vídeo cuesta {video} monedas",
          "La solution en vidéo coûte {video} pièces", "Die Videolösung kostet {video} Münzen",
          "La soluzione video costa {video} monete", "A solução em vídeo custa {video} moedas",
          "De video-oplossing kost {video} munten", "Rozwiązanie wideo kosztuje {video} monet", "Video çözüm {video} altın",
          "Видеорешение стоит {video} монет"}},
        {"video_coin_trans",
         {"Not enough coins: earn some", "Faltan monedas: consigue más", "Pas assez de pièces : gagnez-en",
          "Zu wenig Münzen: verdiene welche", "Monete insufficienti: guadagnane", "Moedas insuficientes: ganhe mais",
          "Te weinig munten: verdien er meer", "Za mało monet: zdobądź więcej", "Altın yetmiyor: kazan",
          "Мало монет: заработайте ещё"}},
        {"coin_ded_20",
         {"The coins will be taken from your balance", "Las monedas se descontarán de tu saldo",
          "Les pièces seront retirées de votre solde", "Die Münzen werden abgezogen",
          "Le monete verranno scalate dal saldo", "As moedas serão descontadas do saldo",
          "De munten gaan van je saldo af", "Monety zostaną odjęte z salda", "Altınlar bakiyenden düşülecek",
          "Монеты спишутся с баланса"}},
        {"coin_earn_20",
         {"Not enough coins: earn some", "Faltan monedas: consigue más", "Pas assez de pièces : gagnez-en",
          "Zu wenig Münzen: verdiene welche", "Monete insufficienti: guadagnane", "Moedas insuficientes: ganhe mais",
          "Te weinig munten: verdien er meer", "Za mało monet: zdobądź więcej", "Altın yetmiyor: kazan",
          "Мало монет: заработайте ещё"}},
        {"daily_gift",
         {"Daily gift", "Regalo diario", "Cadeau du jour", "Tagesgeschenk", "Regalo del giorno", "Presente diário",
          "Dagelijks cadeau", "Codzienny prezent", "Günlük hediye", "Ежедневный подарок"}},
        {"freecoin",
         {"Free coins", "Monedas gratis", "Pièces gratuites", "Gratis-Münzen", "Monete gratis", "Moedas grátis",
          "Gratis munten", "Darmowe monety", "Bedava altın", "Бесплатные монеты"}},
        {"ad_watch",
         {"Watch a video", "Mira un vídeo", "Regardez une vidéo", "Sieh ein Video", "Guarda un video",
          "Assista a um vídeo", "Bekijk een video", "Obejrzyj film", "Video izle", "Посмотрите видео"}},
        {"earn_coin_trans",
         {"Earn coins", "Gana monedas", "Gagner des pièces", "Münzen verdienen", "Guadagna monete", "Ganhe moedas",
          "Verdien munten", "Zdobądź monety", "Altın kazan", "Заработать монеты"}},
        {"more",
         {"More games", "Más juegos", "Plus de jeux", "Mehr Spiele", "Altri giochi", "Mais jogos", "Meer spellen",
          "Więcej gier", "Daha fazla oyun", "Другие игры"}},
        {"ad_trans_text",
         {"More games", "Más juegos", "Plus de jeux", "Mehr Spiele", "Altri giochi", "Mais jogos", "Meer spellen",
          "Więcej gier", "Daha fazla oyun", "Другие игры"}},
        {"connecting",
         {"Share", "Compartir", "Partager", "Teilen", "Condividi", "Compartilhar", "Delen", "Udostępnij", "Paylaş",
          "Поделиться"}},
        {"completed",
         {"Escaped!", "¡Escapaste!", "Évadé !", "Entkommen!", "Evaso!", "Escapou!", "Ontsnapt!", "Uciekłeś!",
          "Kaçtın!", "Сбежали!"}},
        {"coin25",
         {"{unlock} coins", "{unlock} monedas", "{unlock} pièces", "{unlock} Münzen", "{unlock} monete", "{unlock} moedas", "{unlock} munten", "{unlock} monet",
          "{unlock} altın", "{unlock} монет"}},
        {"coming_trans",
         {"More rooms coming soon", "Pronto habrá más salas", "D'autres salles bientôt", "Bald mehr Räume",
          "Presto altre stanze", "Mais salas em breve", "Binnenkort meer kamers", "Wkrótce więcej pokoi",
          "Yakında yeni odalar", "Скоро новые комнаты"}},
        {"play_now_trans",
         {"Play", "Jugar", "Jouer", "Spielen", "Gioca", "Jogar", "Spelen", "Graj", "Oyna", "Играть"}},
        {"loading_trans",
         {"Loading...", "Cargando...", "Chargement...", "Laden...", "Caricamento...", "Carregando...", "Laden...",
          "Ładowanie...", "Yükleniyor...", "Загрузка..."}},
        {"load_failed_trans",
         {"This room could not be opened", "No se pudo abrir esta sala", "Impossible d'ouvrir cette salle",
          "Dieser Raum ließ sich nicht öffnen", "Impossibile aprire questa stanza", "Não foi possível abrir esta sala",
          "Deze kamer kon niet worden geopend", "Nie udało się otworzyć tego pokoju", "Bu oda açılamadı",
          "Не удалось открыть эту комнату"}},
        {"netcheck_trans",
         {"No internet connection", "Sin conexión a internet", "Pas de connexion internet", "Keine Internetverbindung",
          "Nessuna connessione", "Sem conexão à internet", "Geen internetverbinding", "Brak połączenia z internetem",
          "İnternet bağlantısı yok", "Нет подключения к интернету"}},
        {"gift_taken_trans",
         {"Taken today", "Recogido hoy", "Pris aujourd'hui", "Heute abgeholt", "Preso oggi", "Resgatado hoje",
          "Vandaag gehaald", "Odebrany dziś", "Bugün alındı", "Получен сегодня"}},
        {"gift_notget_trans",
         {"Today's gift is already taken. Come back another day!", "Ya recogiste el regalo de hoy. ¡Vuelve otro día!",
          "Le cadeau du jour est déjà pris. Revenez un autre jour !",
          "Das heutige Geschenk ist schon abgeholt. Komm an einem anderen Tag wieder!",
          "Il regalo di oggi è già stato preso. Torna un altro giorno!",
          "O presente de hoje já foi resgatado. Volte outro dia!",
          "Het cadeau van vandaag is al gehaald. Kom een andere dag terug!",
          "Dzisiejszy prezent już odebrany. Wróć innego dnia!", "Bugünün hediyesi alındı. Başka bir gün gel!",
          "Сегодняшний подарок уже получен. Приходите в другой день!"}},
        {"spin_trans",
         {"Spin!", "¡Gira!", "Tournez !", "Dreh!", "Gira!", "Gire!", "Draai!", "Zakręć!", "Çevir!", "Крутите!"}},
        {"othergame_trans",
         {"Our games", "Nuestros juegos", "Nos jeux", "Unsere Spiele", "I nostri giochi", "Nossos jogos",
          "Onze spellen", "Nasze gry", "Oyunlarımız", "Наши игры"}},
        {"mail_trans",
         {"Mail", "Correo", "E-mail", "E-Mail", "E-mail", "E-mail", "E-mail", "E-mail", "E-posta", "Почта"}},
        {"blog_trans", {"Blog", "Blog", "Blog", "Blog", "Blog", "Blog", "Blog", "Blog", "Blog", "Блог"}},
        {"store_trans",
         {"Store", "Tienda", "Boutique", "Store", "Store", "Loja", "Winkel", "Sklep", "Mağaza", "Магазин"}},
    };
    return t;
}

// Works on its own copy of the text, so the literals in `written` keep their placeholders. A text
// without placeholders comes back unchanged, and a placeholder that is misspelt or translated
// matches no key and would be shown to the player as written, braces included. Translators may
// therefore move {hint} about in the sentence but must not alter it.
static std::string withPrices(std::string text) {
    // A new kind of price needs a row here before a text can use its placeholder. The closing
    // brace is part of the key, so no key is the beginning of another and the order of the rows
    // does not matter.
    static const std::pair<const char*, int64_t> prices[] = {{"{unlock}", kUnlockPrice},
                                                              {"{hint}", kHintPrice},
                                                              {"{puzzle}", kPuzzlePrice},
                                                              {"{video}", kVideoPrice},
                                                              {"{walkthrough}", kWalkthroughPrice}};
    // Each search starts again from the beginning of the text, so a placeholder used twice is
    // replaced twice. The inner loop ends because the digits put in can never form a key again.
    // The inner parentheses matter: without them `at` would receive the result of the comparison
    // instead of the position. Were `kHintPrice` 20, "A hint costs {hint} coins" would match at
    // 13, lose six characters there and become "A hint costs 20 coins"; the next search then finds
    // nothing.
    for (auto& [key, price] : prices)
        for (size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, std::strlen(key), std::to_string(price));
    return text;
}

// The finished texts, which both public lookups read. Prices are put in once, when this is first
// called, so a price that changed while the program ran would not reach the labels.
static const std::map<std::string, LabelTexts>& table() {
    // The lambda lets the map be filled step by step and still be const afterwards. Being a local
    // static, it is initialised by one thread while others wait, and it is ready even for a caller
    // that runs during static initialisation.
    static const std::map<std::string, LabelTexts> t = [] {
        std::map<std::string, LabelTexts> filled;
        // At k = 0 `filled[name]` creates the entry with ten empty strings; the later passes find
        // it again and fill the next slot. The index is kept as it is, so a text stays in its
        // language's column.
        for (auto& [name, texts] : written())
            for (int k = 0; k < kLanguages; ++k) filled[name][size_t(k)] = withPrices(texts[size_t(k)]);
        return filled;
    }();
    return t;
}

// The match is exact, including case. The pointer leads into the shared map, so the caller must
// not free it and may keep it without copying the texts.
const LabelTexts* labelTexts(const std::string& name) {
    auto it = table().find(name);
    // Null lets the caller decide what an unknown name means; `table()[name]` is no alternative,
    // as the map is const.
    return it == table().end() ? nullptr : &it->second;
}

// Builds a new vector on each call, which the caller may change freely. The names come in the
// map's byte order, not in the order they are written above: `are_you_trans` is written first but
// follows `ad_trans`, `ad_trans_text`, `ad_watch` and `adload_text_trans`, since an underscore
// sorts before a small letter.
std::vector<std::string> labelNames() {
    std::vector<std::string> names;
    for (auto& [name, texts] : table()) names.push_back(name);
    return names;
}

}  // namespace esc::hub
