// Opens the page of a reference ("Jean 3:16") in an online Bible, the New World Translation's
// search page; the reference is encoded for the address.
function LookUp(text) {
    window.location.href = 'https://www.jw.org/en/search/?q=' + encodeURIComponent(text);
}
