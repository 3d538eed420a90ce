// The app shell: starts the core, builds the window from its form, wires
// the window's events and tells the tests when the page is ready.

function closePage() {
    followInAddress();
    window.close();
    // Only a window a script opened may close itself; otherwise the page
    // says so and stays as it is.
    setTimeout(() => {
        if (!window.closed) showMessage(texts.closeTitle, texts.closeNote);
    }, 50);
}

function connect() {
    const click = (name, handler) => controls.get(name).addEventListener('click', handler);
    click('OKBtn', () => update(callJson('bitorama_ok')));
    click('TestAllBitBtn', () => update(callJson('bitorama_all')));
    click('RetryBtn', () => {
        update(callJson('bitorama_retry'));
        // Back to the start, where the focus is on bit 0.
        bitButtons[0].focus();
    });
    click('CloseBtn', closePage);

    document.addEventListener('keydown', windowKey);
    document.addEventListener('copy', (event) => {
        if (messageOpen()) return; // the message text may be copied as it is
        event.preventDefault();
        const text = pendingCopy ?? call('bitorama_number_text', 0);
        event.clipboardData.setData('text/plain', text);
    });
    document.addEventListener('paste', (event) => {
        if (messageOpen() || openMenu) return;
        event.preventDefault();
        paste(event.clipboardData.getData('text/plain'));
    });
    const form1 = document.getElementById('Form1');
    // Only buttons take the focus: a click on a text, a frame or the
    // selector's arrows leaves it where it is.
    form1.addEventListener('mousedown', (event) => {
        const button = event.target.closest('button');
        if (!button || button.tabIndex < 0) event.preventDefault();
    });
    form1.addEventListener('contextmenu', (event) => {
        event.preventDefault();
        if (messageOpen()) return;
        const byKeyboard = event.button !== 2 && !event.pointerType;
        if (byKeyboard) showMenu(...keyboardMenuPlace());
        else showMenu(event.clientX, event.clientY);
    });
    document.addEventListener('pointerdown', (event) => {
        if (openMenu && !openMenu.contains(event.target)) closeMenu(false);
    });
    window.addEventListener('hashchange', () => loadFromAddress(false));
    window.addEventListener('pagehide', followInAddress);
    window.addEventListener('blur', () => closeMenu(false));
}

async function start() {
    performance.mark('bitorama-script');
    // The faces load (and the single file's decode) while the core starts,
    // rather than when the first text of the built window asks for them.
    document.fonts.forEach((face) => face.load().catch(() => {}));
    core = await BitoramaCore();
    performance.mark('bitorama-core');
    form = callJson('bitorama_form');
    texts = callJson('bitorama_page_texts');
    document.title = form.title;
    const form1 = document.getElementById('Form1');
    // The page's one heading is the window's title, for screen readers
    // only: the window shows its own caption.
    document.getElementById('Heading').textContent = form.title;
    form1.style.width = form.clientWidth + 'px';
    form1.style.height = form.clientHeight + 'px';
    for (const control of form.controls) buildControl(control);
    buildBitRow(controls.get(form.bitRowParent));
    nameVerdicts();
    arrange();
    followViewport();
    buildMenu();
    performance.mark('bitorama-built');
    connect();
    current = callJson('bitorama_start');
    render(current, true);
    // At start the focus is on bit 0; a refused address's message
    // hands it back there.
    bitButtons[0].focus();
    loadFromAddress(true);
    form1.dataset.ready = 'true';
    keepForOffline();
    performance.mark('bitorama-ready');
}

// The site registers its service worker, which keeps the build for use
// without a network; the single file, which may open from file://, has no
// manifest and needs none.
function keepForOffline() {
    if (!('serviceWorker' in navigator) || !document.querySelector('link[rel="manifest"]')) return;
    navigator.serviceWorker.register('sw.js').catch(() => {}); // the page works on without it
}

window.bitoramaPage = {
    // The core's Display as the page shows it, for the page's tests.
    display: () => JSON.stringify(current),
    form: () => JSON.stringify(form),
    arrangement: () => JSON.stringify(arrangement),
    ready: start().catch((error) => {
        document.getElementById('Form1').dataset.failed = String(error);
        throw error;
    }),
};
